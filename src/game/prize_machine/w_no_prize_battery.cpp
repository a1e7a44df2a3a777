/*
 * Tells the player when batteries return and carries out the window's three buttons. Awake takes
 * the cooldown text and the day's remaining videos once, and Watch later decides by that stored
 * count. The reward is a free function that uses nothing of the window, because the window is told
 * to close before the video is requested.
 */
#include "game/prize_machine/w_no_prize_battery.h"

#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/economy/pending_change.h"
#include "game/economy/shop/w_shop.h"
#include "game/player/cooldown_manager.h"
#include "game/player/daily_limit.h"
#include "game/player/save_queue.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

constexpr const char* kPlacement = "getPrizeBatteries";
constexpr int kBatteries = PrizeMachineSceneController::WATCH_AD_TOKEN_REFILL_AMOUNT;

void GrantReward() {
  Log::Info("Grant Reward!");
  // What the items manager returns is credited, not kBatteries itself.
  const int amount = Core::Instance().itemsManager->GetAddLimitedAmount(ItemsSubType::PrizeToken, kBatteries);
  // The gain stays pending until the save reports completion, when credit settles it. The lambda
  // holds its own copy, so it does not depend on this function's locals.
  const auto batteries = PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::WatchAdGetPrizeToken,
                                             ItemsSubType::PrizeToken, amount);
  // Counted and queued before the save below, so that the new count goes out with it.
  DailyLimit::CountUse(playerData.refillBatteriesLimit);
  SaveManager::AddToSaveQueue("refillBatteriesLimit", playerData.refillBatteriesLimit);
  const auto credit = [batteries] {
    Log::Info("Rewarded prize battery succeed!");
    batteries.Settle();
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = credit, .autoSaveLocal = true, .blockInput = true});
}

}  // namespace

void WNoPrizeBattery::Awake() {
  const Core& core = Core::Instance();
  txtDesc->text = fmt::format(
      "You are out of batteries. Free refill will be available after <#009100>{0}</color>\n\n"
      "You can watch an ad to get {1} Prize Batteries for free\n\n"
      "Or you can go to the Shop to buy more Prize Batteries",
      core.cooldownManager->GetCooldownString(CooldownID::PrizeTokenRefill), kBatteries);
  limit_ = DailyLimit::UsesLeft(playerData.refillBatteriesLimit, Constants::WATCH_AD_REFILL_BALL_LIMIT);
  limitText->text = fmt::format("Today's Limit: {0}", limit_);
  core.analyticsManager->AdOffer(kPlacement);
}

void WNoPrizeBattery::OnButtonClick(std::string_view btnName) {
  if (btnName == "no") {
    Controller().CloseWindow();
  } else if (btnName == "shop") {
    Controller().CloseWindow(true, true, [] { WShop::OpenAt(ShopItem::PrizeToken); });
  } else if (btnName == "watch") {
    Watch();
  }
}

void WNoPrizeBattery::Watch() const {
  const Core& core = Core::Instance();
  // The day's limit comes first, so a player who has used it up is told so even if no video is
  // ready. Either refusal leaves the window open.
  if (limit_ <= 0) {
    core.windowManager->ShowInfo("No more offers are available for today.Please come back again tomorrow!");
  } else if (core.adsManager->IsRewardedLoadedOrApologize()) {
    Controller().CloseWindow(true, true, [&core] { core.adsManager->ShowRewardedAd(GrantReward, kPlacement); });
  }
}

}  // namespace yumblet
