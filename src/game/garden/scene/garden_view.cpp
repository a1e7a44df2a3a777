#include "game/garden/scene/garden_view.h"

#include <algorithm>
#include <array>

#include "engine/audio/sound.h"
#include "engine/input/touch.h"
#include "engine/scene/templates.h"
#include "engine/screen.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/garden/ravine/ravine.h"
#include "game/player/local_save_manager.h"
#include "game/ui/tooltip_manager.h"

namespace yumblet {
namespace {

using namespace Constants;

constexpr float kRiseSpeed = 20;
constexpr float kRevealOffset = 1.4F;
constexpr float kMistSlide = 2.5F;
// The waterfall is heard below the first height, and is at its loudest from the second down.
constexpr float kWaterfallHeardAt = -8;
constexpr float kWaterfallLoudestAt = -25.6F;
constexpr float kWaterfallVolume = 0.2F;
// The hover's view takes in a cut monster with this much room below it, and grows by this share at most.
constexpr float kRoomBelowMonster = 0.1F;
constexpr float kMostHoverGrowth = 1.1F;
// How far below its deepest open stage the camera may follow the claw. The catch and steering buttons take the lowest
// 2.6 units of the view, and a claw at its depth limit, or on the floor of the last stage, must be seen above them. The
// mist below a locked stage and the picture of the floor reach farther than this.
constexpr std::array<float, Constants::TOTAL_STAGES_IN_GARDEN> kRoomBelowForClaw = {2.4F, 1.6F, 0.8F};

float WaterfallVolumeAt(float height) {
  return height >= kWaterfallHeardAt ? 0 : kWaterfallVolume * std::min(height / kWaterfallLoudestAt, 1.F);
}

}  // namespace

float GardenView::HalfHeight() { return std::max(SCREEN_VERTICAL_EDGE, SCREEN_HORIZONTAL_EDGE / Screen::Aspect()); }

float GardenView::HoverHalfHeight(const std::vector<Rect>& monsters) {
  const float top = SCREEN_VERTICAL_EDGE;
  float half = HalfHeight();
  // Taking in one monster may cut the next, so this goes on until the foot cuts none, within the growth allowed.
  for (bool hasGrown = true; hasGrown && half <= HalfHeight() * kMostHoverGrowth;) {
    hasGrown = false;
    for (const Rect& monster : monsters) {
      const float foot = top - 2 * half;
      if (monster.min.y < foot && monster.max.y > foot) {
        half = (top - monster.min.y + kRoomBelowMonster) / 2;
        hasGrown = true;
      }
    }
  }
  return half <= HalfHeight() * kMostHoverGrowth ? half : HalfHeight();
}

void GardenView::Awake() {
  waterfallSound_ = Sound::PlayLoop("waterfall", GetNode(), 0);
  swipes_ = Touch::OnFingerSwipe.Subscribe([this](const Finger& finger) { OnFingerSwipe(finger); });
}

void GardenView::LateUpdate() {
  float& height = GetNode().position.y;
  if (transformFollowedByCam) height = GetCameraYClampedPosition(transformFollowedByCam->WorldPosition().y);
  waterfallSound_.SetVolume(WaterfallVolumeAt(height));
}

void GardenView::Open(int availableStages, bool justUnlocked) {
  availableStages_ = availableStages;
  isRevealing_ = justUnlocked && availableStages > 1;
  GetNode().position.y = HeightOf(1);
  if (availableStages == TOTAL_STAGES_IN_GARDEN && !isRevealing_) return;

  const int stageToView = availableStages - (isRevealing_ ? 2 : 1);
  Node& mist = Templates::Instantiate("mist");
  mist.position.y = Ravine::mistPosition.at(stageToView);
  if (isRevealing_) RevealStage(mist, stageToView);
}

void GardenView::RevealStage(Node& mist, int stageToView) {
  GetNode().position.y = GetCameraYClampedPosition(-kRevealOffset - Ravine::maxFollowDistancePerStage.at(stageToView));
  Animate(mist).MoveY(mist.position.y - kMistSlide, 1).SetDelay(1).OnComplete([this, &mist, next = stageToView + 1] {
    if (next < std::ssize(Ravine::mistPosition)) {
      mist.position.y = Ravine::mistPosition.at(next);
    } else {
      mist.Destroy();
    }
    isRevealing_ = LocalSaveManager::localData.justUnlockedStage = false;
    LocalSaveManager::SaveToDisk();
    OnRevealed();
  });
}

float GardenView::GetCameraYClampedPosition(float posY) const {
  const float upperScreenOffset = HalfHeight() - SCREEN_VERTICAL_EDGE;
  const float lowest = upperScreenOffset - Ravine::maxFollowDistancePerStage.at(availableStages_ - 1);
  return std::min(std::max(posY, lowest), -upperScreenOffset);
}

Rect GardenView::Confiner() const {
  const float halfWidth = HalfHeight() * Screen::Aspect();
  const float depth = Ravine::maxFollowDistancePerStage.at(availableStages_ - 1) + SCREEN_VERTICAL_EDGE +
                      kRoomBelowForClaw.at(availableStages_ - 1);
  return {{-halfWidth, -depth}, {halfWidth, SCREEN_VERTICAL_EDGE}};
}

float GardenView::HeightOf(int stage) const {
  return GetCameraYClampedPosition(stage == 0 ? 0 : -Ravine::maxFollowDistancePerStage.at(stage - 1));
}

void GardenView::ViewStage(int stage) {
  if (stage < 0 || stage > TOTAL_STAGES_IN_GARDEN || IsPending("ViewStage")) return;
  if (stage > availableStages_) return RefuseStage(stage);
  currentViewStage_ = stage;
  Animate(GetNode()).Kill();
  Animate(GetNode()).MoveY(HeightOf(stage), 0.5F).Named("ViewStage");
}

void GardenView::RefuseStage(int stage) {
  TooltipManager& tooltips = *Core::Instance().tooltipManager;
  if (tooltips.IsGotSomethingTextVisible()) return;
  const int level = stage == 2 ? UNLOCK_STAGE_2_LVL : UNLOCK_STAGE_3_LVL;
  Node& camera = GetNode();
  tooltips.ShowGotSomethingText(fmt::format("Locked!\nReach Lv. {0} to unlock stage {1}", level, stage),
                                camera.WorldPosition());
  if (!Animate(camera).IsTweening()) {
    Animate(camera).LocalMoveY(camera.position.y - 0.2F, 0.15F).SetLoops(2, LoopType::Yoyo);
  }
}

void GardenView::OnFingerSwipe(const Finger& finger) {
  const Vec2 delta = finger.swipeDelta;
  if (finger.startedOverGui || std::abs(delta.y) <= std::abs(delta.x)) return;
  ViewStage(currentViewStage_ + (delta.y > 0 ? 1 : -1));
}

Tween& GardenView::RiseTo(float posY) {
  swipes_.End();
  const float target = GetCameraYClampedPosition(posY);
  Animate(GetNode()).Kill();
  return Animate(GetNode()).MoveY(target, std::abs(target - GetNode().position.y) / kRiseSpeed);
}

}  // namespace yumblet
