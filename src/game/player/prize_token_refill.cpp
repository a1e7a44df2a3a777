/*
 * Refills the prize batteries behind a cooldown and a cloud save. RefillPrizeToken decides whether
 * to refuse, ask or proceed, and SaveRefill queues the cooldown and credits the batteries once the
 * save has succeeded.
 */
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/economy/pending_change.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/services/notifications_manager.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// Seven hours, as 420 / 60 = 7.
constexpr float kRefillMinutes = 420;

void SaveRefill() {
  const Core& core = Core::Instance();
  // Must come before AddToSaveQueueCooldown, which throws when the player's state holds no such
  // cooldown.
  core.cooldownManager->StartCooldown(CooldownID::PrizeTokenRefill, kRefillMinutes);
  const int cap = core.itemsManager->GetMaxValue(ItemsSubType::PrizeToken);
  const auto batteries =
      PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::RefillButton, ItemsSubType::PrizeToken,
                          core.itemsManager->GetAddLimitedAmount(ItemsSubType::PrizeToken, cap));
  SaveManager::AddToSaveQueueCooldown(CooldownID::PrizeTokenRefill);
  // Runs as the save's completion, so a failed save, or a game re-initialised in the meantime,
  // never reaches Settle here.
  const auto credit = [&core, batteries] {
    batteries.Settle();
    core.firebaseManager->OnPrizeTokenRefilled();
    core.notificationsManager->UpdateNotification(NotificationID::PrizeMachineButton);
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = credit, .autoSaveLocal = true, .blockInput = true});
}

}  // namespace

void FirebaseManager::RefillPrizeToken(bool forceRefill) {
  const Core& core = Core::Instance();
  // The tap on a refill button must not also open the tooltip of a panel under it. Later taps may.
  core.tooltipManager->blockTooltipOnce = true;
  InvokeNextFrame([&core] { core.tooltipManager->blockTooltipOnce = false; });
  // Checked before forceRefill, so a forced refill cannot skip the cooldown either.
  if (core.cooldownManager->IsOnCooldown(CooldownID::PrizeTokenRefill)) {
    core.windowManager->ShowInfo("Please wait for the cooldown to complete");
  } else if (forceRefill || !core.itemsManager->HasAmount(ItemsSubType::PrizeToken, 1)) {
    SaveRefill();
  } else if (core.itemsManager->IsFull(ItemsSubType::PrizeToken)) {
    core.windowManager->ShowInfo("Your batteries are full. Use it up before refilling.");
  } else {
    // The confirmed call runs all the checks again. With true it passes the amount checks, but it
    // is still refused if a cooldown has started while the window was open.
    core.windowManager->ShowConfirmationWindow("Confirmation",
                                               "You still have some batteries. Are you sure want to refill anyway?",
                                               [this] { RefillPrizeToken(true); });
  }
}

}  // namespace yumblet
