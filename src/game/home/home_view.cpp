#include "game/home/home_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "game/core/core.h"
#include "game/home/home_scene_controller.h"
#include "game/home/home_scenery.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

constexpr float kScrollResistance = 0.95F;
constexpr float kScrollStopThreshold = 0.01F;
constexpr float kMountainParallax = -0.1F;

// The guide stands in the world, so the view stays where it is during the lessons.
bool IsHeldByTutorial() {
  if (HomeSceneController::isVisiting) return false;
  return !TutorialManager::isFirstFeedMonstersDone ||
         Core::Instance().tutorialManager->currentTutorialId == "upgrade_monster";
}

}  // namespace

void HomeView::Awake() {
  Listen(Touch::OnFingerSet, [this](const Finger& finger) {
    if (!IsMeantForView(finger) || IsHeldByTutorial()) return;
    scrollTranslating_ = false;
    scrollDelta_ = finger.WorldDelta().x;
    MoveBy(-scrollDelta_);
  });
  Listen(Touch::OnFingerUp, [this](const Finger& finger) {
    if (IsMeantForView(finger)) scrollTranslating_ = true;
  });
}

bool HomeView::IsMeantForView(const Finger& finger) const {
  return !finger.startedOverGui && !monsterLabel->IsActive();
}

// A view at rest is still kept inside the backdrop, since the screen may change its shape.
void HomeView::Update() {
  if (!scrollTranslating_) return MoveBy(0);
  MoveBy(-scrollDelta_);
  scrollDelta_ *= kScrollResistance;
  scrollTranslating_ = std::abs(scrollDelta_) >= kScrollStopThreshold;
}

void HomeView::MoveBy(float step) {
  const float reach = std::max(HomeScenery::kExtent - GetNode().Get<Camera>()->View().Size().x / 2, 0.F);
  float& x = GetNode().position.x;
  x = std::clamp(x + step, -reach, reach);
  mountainTr->position.x = kMountainParallax * x;
}

}  // namespace yumblet
