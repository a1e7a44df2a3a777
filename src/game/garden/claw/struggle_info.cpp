/*
 * Takes one popup through a struggle: it grows while its colours flash, then settles on the colour
 * and arrow of the result, and starts to shrink away 0.7 seconds later. StartRandomStruggle comes
 * first, as it supplies the node that LateUpdate follows while the popup is active. Each change of
 * phase begins with StopMoving, so that no earlier flash or tween works against the new one.
 */
#include "game/garden/claw/struggle_info.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"

namespace yumblet {
namespace {

// Weak, medium and strong.
constexpr std::array kPowerColors{Color::Hex(0x6fe05a), Color::Hex(0xffc531), Color::Hex(0xff4560)};

// The popup's size at scale 1, in the world, and the room it keeps from the claw.
constexpr float kPopupRadius = 0.5F;
constexpr float kPopupMargin = 0.1F;

// 3.9 still counts as weak, 4 as medium and 9 as strong.
Color ColorOf(float strength) { return kPowerColors.at(strength < 4 ? 0 : strength < 9 ? 1 : 2); }

}  // namespace

void StruggleInfo::StartRandomStruggle(Node& transformToFollow) {
  transformToFollow_ = transformToFollow;
  StopMoving();
  arrowSpr->GetNode().SetActive(false);
  struggleInfoGO->SetActive(true);
  struggleInfoGO->scale = Vec2(0);
  Animate(struggleInfoGO).Scale(0.5F, 0.5F);
  StartRoutine("Flash", Flash());
}

Routine StruggleInfo::Flash() {
  for (size_t step = 0;; ++step) {
    powerBG->color = kPowerColors.at(step % kPowerColors.size());
    if (step > 0) Sound::Play("random");
    co_await Seconds(0.1F);
  }
}

void StruggleInfo::RandomStruggleCompleted(float strength, Direction dir) {
  StopMoving();
  powerBG->color = ColorOf(strength);
  Node& arrow = arrowSpr->GetNode();
  arrowSpr->flipX = dir == Direction::Left;
  // Keeps the arrow's distance and sets only its side, so a second struggle to the left does not
  // throw it back to the right.
  arrow.position.x = std::copysign(arrow.position.x, arrowSpr->flipX ? -1.F : 1.F);
  arrow.SetActive(true);
  // Starts larger the stronger the bump is, 1.1 for a strength of 0 and 1.7 for 13, before
  // shrinking to 1.
  struggleInfoGO->scale = Vec2(strength / 13 * 0.6F + 1.1F);
  Animate(struggleInfoGO).Scale(1, 0.4F);
  Animate(struggleInfoGO).Call(Seconds(0.7F), [this] { HideStruggleInfo(); });
}

void StruggleInfo::DisplayReducedStrugglePower(float strength) {
  // Spent strength needs its own case, since ColorOf(0) would give the weak colour.
  powerBG->color = Approximately(strength, 0) ? kBlack : ColorOf(strength);
}

void StruggleInfo::HideStruggleInfo() {
  StopMoving();
  Animate(struggleInfoGO).Scale(0, 0.3F).OnComplete([this] {
    struggleInfoGO->SetActive(false);
    arrowSpr->GetNode().SetActive(false);
  });
}

void StruggleInfo::StopMoving() {
  Stop("Flash");
  Animate(struggleInfoGO).Kill();
}

// Under the claw and what it holds, so as to hide neither; above them when that would be out of view.
void StruggleInfo::LateUpdate() {
  if (!struggleInfoGO->IsActive() || !transformToFollow_) return;
  const Vec2 at = transformToFollow_->WorldPosition();
  // Asked for again until it is found, because the garden has a claw only once the attempt's claw
  // has loaded.
  if (!claw_) {
    const GardenSceneController* const garden = GardenSceneController::Find();
    if (garden) claw_ = garden->clawController;
  }
  ClawController* const claw = claw_.Get();
  const Camera* const camera = Camera::Main();
  if (!claw || !camera) {
    struggleInfoGO->SetWorldPosition({at.x, std::min(at.y + (at.y < -32 ? 0.9F : -0.9F), 5.F)});
    return;
  }
  const Rect clear = claw->Bounds();
  const float reach = kPopupRadius * struggleInfoGO->scale.y + kPopupMargin;
  const float viewBottom = camera->GetNode().WorldPosition().y - camera->orthographicSize;
  const float below = clear.min.y - reach;
  // The popup's centre would be at below, so its far edge lies another reach down. At scale 1
  // reach is 0.6: with the claw's bottom at -10 and the view's at -11, the edge at -11.2 is out of
  // view and the popup goes above.
  struggleInfoGO->SetWorldPosition({at.x, below - reach > viewBottom ? below : clear.max.y + reach});
}

StruggleInfo& BuildStruggleInfo(Node& parent) {
  Node& root = parent.AddChild("Struggle Info");
  // The component sits on the root and switches only this child, so hiding the popup leaves the
  // component's own node active.
  Node& popup = root.AddChild("Power Popup");
  popup.SetActive(false);
  auto& info = root.Add<StruggleInfo>();
  info.struggleInfoGO = popup;
  info.arrowSpr = AddPicture(popup, "move_demo_arrow", {0.68F, 0}, Depth::kSigns);
  info.arrowSpr->GetNode().scale = Vec2(0.5F);
  info.powerBG = AddPicture(popup, "power_burst", Vec2(0), Depth::kSigns);
  AddPicture(popup, "power_bolt", Vec2(0), Depth::kSigns);
  return info;
}

}  // namespace yumblet
