/*
 * Draws a cooldown as a bar with optional sprites, reading the seconds left from the cooldown
 * manager on each refresh.
 */
#include "game/player/cooldown_fill_controller.h"

#include "engine/canvas/image.h"
#include "game/core/core.h"
#include "game/player/cooldown_manager.h"

namespace yumblet {

void CooldownFillController::Start() {
  UpdateButton();
  InvokeRepeating("UpdateButton", Seconds(1), 1, [this] { UpdateButton(); });
}

void CooldownFillController::UpdateButton() {
  const CooldownManager& cooldowns = *Core::Instance().cooldownManager;
  const double left = cooldowns.GetCooldown(cdId);
  const bool isReady = left <= 0;
  // With 30 of 120 seconds left the bar stands at 0.75. The ready case skips the division, whose
  // total is -1 for a cooldown never started.
  bar->fillAmount = isReady ? 1 : static_cast<float>(1 - left / cooldowns.GetTotalCooldown(cdId));
  if (iconImg) iconImg->sprite = Sprite(isReady ? iconSpr : iconSprInactive);
  if (bgImg) bgImg->sprite = Sprite(isReady ? bgSpr : bgSprInactive);
}

}  // namespace yumblet
