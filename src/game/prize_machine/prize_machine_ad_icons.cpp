/*
 * Shows an ad icon over one prize hole and takes it away again. CheckToSpawnAdIcon picks a slot
 * and holds it in adIconSlotIdx, IsUnderAdIcon tells whether a hole shows an icon, and
 * HideAllAdIcons shrinks the icons and frees the slot.
 */
#include <algorithm>

#include "base/build_info.h"
#include "base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/core/game_settings.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/services/ads_manager.h"

namespace yumblet {
namespace {

constexpr int kOffersPerRun = 5;
constexpr float kScaleSeconds = 0.5F;
constexpr int kBlinks = 6;
constexpr float kBlinkSeconds = 0.2F;

}  // namespace

void PrizeMachineSceneController::CheckToSpawnAdIcon() {
  const bool isLoaded = Core::Instance().adsManager->IsRewardedLoaded();
  if (IsDevelopmentBuild()) Log::Info("is prize hole ad ready?: {0}", isLoaded ? "True" : "False");
  if (!GameSettings::showAds || sessionGotIntoAdHoleCount >= kOffersPerRun || !isLoaded) return;
  // The slot is drawn once and kept until the icons are hidden, so repeated checks come back to
  // the same hole.
  if (adIconSlotIdx < 0) adIconSlotIdx = Random().Range(0, static_cast<int>(adIcons.size()));
  Node& icon = *adIcons.at(adIconSlotIdx).node;
  if (icon.IsActive()) return;
  icon.SetActive(true);
  icon.scale = Vec2(0);
  Animate(icon).Scale(1, kScaleSeconds);
}

// A slot that is kept while its icon cannot show promises nothing.
bool PrizeMachineSceneController::IsUnderAdIcon(int prizeIdx) const {
  return std::ranges::any_of(adIcons,
                             [=](const AdIcon& icon) { return icon.holeIdx == prizeIdx && icon.node->IsActive(); });
}

void PrizeMachineSceneController::HideAllAdIcons(bool blinkFirst) {
  for (const AdIcon& icon : adIcons) {
    if (!icon.node->IsActive()) continue;
    if (blinkFirst) Animate(icon.picture).Fade(0.5F, kBlinkSeconds).SetLoops(kBlinks, LoopType::Yoyo);
    // After blinking, the shrinking starts at 6 * 0.2 = 1.2 seconds. The node is switched off at
    // its end, so the icon counts as active until then.
    Animate(icon.node)
        .Scale(0, kScaleSeconds)
        .SetDelay(blinkFirst ? kBlinks * kBlinkSeconds : 0)
        .OnComplete([node = icon.node] { node->SetActive(false); });
  }
  adIconSlotIdx = -1;
}

}  // namespace yumblet
