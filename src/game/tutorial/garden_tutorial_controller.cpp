#include "game/tutorial/garden_tutorial_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/animator.h"
#include "game/core/core.h"
#include "game/tutorial/hand_controller.h"
#include "game/tutorial/steering_lane.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

constexpr const char* kLeftState = "Move Claw Left Anim";
constexpr const char* kRightState = "Move Claw Right Anim";
constexpr float kFadeInSeconds = 0.3F;
// The arrow nudges outwards by this many canvas units.
constexpr float kNudge = 16;
// Between the hint and the claw's lane, in screen pixels.
constexpr float kLaneGap = 12;

// Where the pictures under the node lie on the screen.
Rect Drawn(const Node& node) {
  std::optional<Rect> all;
  for (const Image* picture : const_cast<Node&>(node).GetAllInChildren<Image>()) {
    const Node& drawn = picture->GetNode();
    const Rect bounds = ScreenTransformOf(drawn).Bounds(drawn.LocalRect());
    all = all ? all->Union(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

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

// The demo's pieces are in place only once it has been made.
void GardenTutorialController::Start() {
  hintHeights_ = Vec2(GetNode().Child("Half/Arrow").position.y, GetNode().Child("Half/Demo Hand").position.y);
}

void GardenTutorialController::PlayLeft() { animator->Play(kLeftState); }

void GardenTutorialController::PlayRight() { animator->Play(kRightState); }

// The demo is laid out for the right half, and mirrored for the left.
void GardenTutorialController::Pose(float side, float seconds) {
  Node& root = GetNode();
  root.scale.x = side;
  root.Get<CanvasGroup>()->alpha = std::min(seconds / kFadeInSeconds, 1.F);
  root.Child("Half/Arrow").position.x = kNudge * std::sin(Radians(360 * seconds));
  KeepHintOutOfTheLane();
}

// The claw crosses the screen at the arrow's height: the arrow and the hand step below its lane, or above where the
// half has no room below, so that the player sees what they steer.
void GardenTutorialController::KeepHintOutOfTheLane() {
  if (!hintHeights_) return;
  Node& half = GetNode().Child("Half");
  Node& arrow = half.Child("Arrow");
  Node& hand = half.Child("Demo Hand");
  arrow.position.y = hintHeights_->x;
  hand.position.y = hintHeights_->y;
  const std::optional<Rect> lane = SteeringLaneOnScreen();
  const Rect hint = Drawn(arrow).Union(Drawn(hand));
  if (!lane || !lane->Overlaps(hint)) return;
  const Transform toScreen = ScreenTransformOf(half);
  const Rect room = toScreen.Bounds(half.LocalRect());
  const float down = lane->min.y - kLaneGap - hint.max.y;
  const float up = lane->max.y + kLaneGap - hint.min.y;
  const float move = hint.min.y + down >= room.min.y || hint.max.y + up > room.max.y ? down : up;
  if (toScreen.yAxis.y <= 0) return;
  arrow.position.y += move / toScreen.yAxis.y;
  hand.position.y += move / toScreen.yAxis.y;
}

}  // namespace yumblet
