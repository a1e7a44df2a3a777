#include "game/tutorial/garden_tutorial_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/tween/animator.h"
#include "game/core/core.h"
#include "game/tutorial/hand_controller.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

constexpr const char* kLeftState = "Move Claw Left Anim";
constexpr const char* kRightState = "Move Claw Right Anim";
constexpr float kFadeInSeconds = 0.3F;
// The arrow nudges outwards by this many canvas units.
constexpr float kNudge = 16;

}  // namespace

void GardenTutorialController::Awake() {
  animator = GetNode().Add<Animator>();
  animator->timeBase = TimeBase::Unscaled;
  animator->AddState(kLeftState, {[this](float seconds) { Pose(-1, seconds); }})
      .AddState(kRightState, {[this](float seconds) { Pose(1, seconds); }});
  PlayLeft();
  GetNode().GetInChildren<HandController>()->Play("hold");

  ListenWhileRunning(Core::Instance().tutorialManager->OnTutorialAction, [this](const std::string& action) {
    if (action == "hide_move_tutor") GetNode().Destroy();
  });
}

void GardenTutorialController::PlayLeft() { animator->Play(kLeftState); }

void GardenTutorialController::PlayRight() { animator->Play(kRightState); }

// The demo is laid out for the right half, and mirrored for the left.
void GardenTutorialController::Pose(float side, float seconds) {
  Node& root = GetNode();
  root.scale.x = side;
  root.Get<CanvasGroup>()->alpha = std::min(seconds / kFadeInSeconds, 1.F);
  root.Child("Half/Arrow").position.x = kNudge * std::sin(Radians(360 * seconds));
}

}  // namespace yumblet
