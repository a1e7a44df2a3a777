/*
 * Hands out the shop's video rewards and draws their section. The period, its prizes and the index
 * of the next one live in the player's data and not in the panel, so a claim can finish without
 * it. Refresh leads: it starts a period that is due, then shows the countdown and the slots, and a
 * timer calls it again when the time is up. WatchFreeReward runs Claim after the video, which
 * queues the prize and the raised index for one save and, once that completes, settles the prize
 * and refreshes the panel.
 */
#include "game/economy/shop/free_rewards_panel.h"

#include "base/random.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/data/free_rewards_data.h"
#include "game/economy/currency_utilities.h"
#include "game/economy/shop/shop_item_controller.h"
#include "game/economy/shop/w_shop.h"
#include "game/player/cooldown_manager.h"
#include "game/player/save_queue.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/notifications_manager.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {
namespace {

using namespace Constants;

constexpr const char* kPlacement = "freeRewards";
constexpr const char* kCountdown = "Countdown";
constexpr int kItemSide = 160;
constexpr Color kClaimableColor = Color::Hex(0x00ff56);

PlayerData& player = SaveManager::playerData;

int64_t Now() { return Core::Instance().timeManager->serverTime.ticks; }

// Below zero, a new period is due.
int64_t TicksLeft() { return FREE_REWARDS_CD - (Now() - player.freeRewardsLastGenerated); }

CurrencyData PrizeIn(int slot) { return CurrencyUtilities::ParseSingle(player.freeRewardsList.at(slot)); }

void Save(Action onCompleted = {}) {
  SaveManager::AddToSaveQueue("freeRewardsIdx", player.freeRewardsIdx);
  SaveManager::SaveToFirebaseAllQueued({.immediatelyShowSpinner = true,
                                        .OnCompletedAction = std::move(onCompleted),
                                        .autoSaveLocal = true,
                                        .blockInput = true});
}

void StartPeriod() {
  for (int slot = 0; slot < FREE_REWARDS_COUNT; ++slot) {
    player.freeRewardsList.at(slot) = Random().Pick(FreeRewardsData::Instance().Rows.at(slot)._Prizes);
  }
  // Rounded down to a whole multiple of the period, so that periods follow a fixed grid however
  // late the shop is opened. With a period of 100 ticks, opening at 250 gives a start of 200, and
  // TicksLeft returns 50 rather than 100.
  player.freeRewardsLastGenerated = Now() - Now() % FREE_REWARDS_CD;
  player.freeRewardsIdx = 0;
  SaveManager::AddToSaveQueue("freeRewardsList", player.freeRewardsList);
  SaveManager::AddToSaveQueue("freeRewardsLastGenerated", player.freeRewardsLastGenerated);
  Save();
}

// The gain keeps the claimed item, since the period may end before the save does.
void Claim(const Action& onClaimed) {
  const auto prize = CurrencyUtilities::AddToFirebaseSaveQueue(PrizeIn(player.freeRewardsIdx), AcquisitionKind::Soft,
                                                               TransactionContext::WatchAdFreeRewards);
  // Raised only after PrizeIn has read the old index, and before Save queues it, so that the prize
  // and the step to the next slot travel together.
  ++player.freeRewardsIdx;
  Save([prize, onClaimed] {
    prize.Settle();
    onClaimed();
  });
}

}  // namespace

bool WShop::IsFreeRewardsVisible() {
  const bool qualifies = player.playerLevel >= FREE_REWARDS_UNLOCK_LVL &&
                         Now() - player.lastPurchaseDate > FREE_REWARDS_LAST_PURCHASE_REQUIREMENT;
  // A purchase in the middle of a period does not take the section away; it stays until the time
  // is up.
  return qualifies || TicksLeft() > 0;
}

bool WShop::IsFreeRewardsAvailable() {
  return IsFreeRewardsVisible() && (player.freeRewardsIdx < FREE_REWARDS_COUNT || TicksLeft() < 0);
}

void FreeRewardsPanel::Refresh() {
  const Core& core = Core::Instance();
  if (WShop::IsFreeRewardsVisible()) {
    // This replaces the prizes and sets the index back to 0, so it has to come before ShowSlot
    // reads either.
    if (TicksLeft() < 0) StartPeriod();
    // Refresh also runs after a claim; the check keeps a second timer from being added.
    if (!IsPending(kCountdown)) {
      InvokeRepeating(kCountdown, Seconds(1), 1, [this] { TicksLeft() > 0 ? ShowCountdown() : Refresh(); });
    }
    ShowCountdown();
    for (int index = 0; index < FREE_REWARDS_COUNT; ++index) ShowSlot(index);
    if (player.freeRewardsIdx < FREE_REWARDS_COUNT) core.analyticsManager->AdOffer(kPlacement);
  } else {
    Stop(kCountdown);
    GetNode().SetActive(false);
  }
  core.notificationsManager->UpdateNotification(NotificationID::ShopButton);
}

void FreeRewardsPanel::ShowSlot(int index) {
  const Slot& slot = slots.at(index);
  const CurrencyData item = PrizeIn(index);
  const bool isNext = index == player.freeRewardsIdx;
  Utilities::SetSpriteFitted(*slot.itemImage, item.GetTextureName(), kItemSide);
  slot.nameText->text = item.GetDisplayName();
  slot.amountText->text = fmt::format("x{}", item.amount);
  // With an index of 1, slot 0 reads CLAIMED, slot 1 shows its button and slot 2 reads LOCKED. The
  // text of slot 1 is set as well, but hidden.
  slot.statusText->text = index < player.freeRewardsIdx ? "<color=green>CLAIMED</color>" : "LOCKED";
  slot.statusText->GetNode().SetActive(!isNext);
  slot.button->SetActive(isNext);
  slot.background->color = isNext ? kClaimableColor : kWhite;
  slot.entry->Describe(item);
}

void FreeRewardsPanel::ShowCountdown() {
  resetText->text =
      Core::Instance().timeManager->IsServerTimeAvailable()
          ? fmt::format("ENDS IN: <#009100>{}</color>", CooldownManager::GetCooldownString(TimeSpan(TicksLeft())))
          : "--:--";
}

void FreeRewardsPanel::WatchFreeReward() {
  const Action refresh = WhileAlive([this] { Refresh(); });
  Core::Instance().adsManager->ShowRewardedAdOrApologize([refresh] { Claim(refresh); }, kPlacement);
}

}  // namespace yumblet
