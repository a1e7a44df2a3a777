/*
 * Shows what a feeding brought, slot by slot, and offers the same again for a rewarded ad.
 * InitWithData keeps the items and shows them once; after the ad PayAgain queues them a second
 * time, saves, and credits them when the save completes. The window may close meanwhile, so the
 * later steps carry a copy of the items and a Ref that they test.
 */
#include "game/home/w_feed_summary.h"

#include "engine/audio/sound.h"
#include "game/core/core.h"
#include "game/economy/currency_utilities.h"
#include "game/monsters/monster_display.h"
#include "game/player/save_queue.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/widgets/item_info_ui_controller.h"

namespace yumblet {
namespace {

constexpr const char* kPlacement = "doubleFeedRewards";

}  // namespace

void WFeedSummary::InitWithData(const std::any& data) {
  itemsProduced_ = std::any_cast<ItemsProduced>(data);
  SaveManager::SaveGame();
  for (size_t slot = 0; slot < entries.size(); ++slot) {
    // The line-up must have an entry for every slot, empty ones included, since at throws on a
    // shorter one.
    const int monster = SaveManager::playerData.monstersInHome.at(slot);
    entries[slot].root->SetActive(itemsProduced_[slot].has_value());
    if (itemsProduced_[slot]) entries[slot].monsterDisplay->SetID(static_cast<MonsterID>(monster));
  }
  ShowItems(1);
  Core::Instance().analyticsManager->AdOffer(kPlacement);
}

void WFeedSummary::ShowItems(int timesPaid) {
  for (size_t slot = 0; slot < entries.size(); ++slot) {
    if (!itemsProduced_[slot]) continue;
    // Works on a copy, so itemsProduced_ keeps the single amount and a later call does not
    // multiply an already multiplied one.
    CurrencyData item = *itemsProduced_[slot];
    item.amount *= timesPaid;
    entries[slot].itemInfo->SetItem(item);
  }
}

void WFeedSummary::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName != "double") return;
  AdsManager& ads = *Core::Instance().adsManager;
  if (ads.IsRewardedLoaded()) Controller().closableByPressingBack = false;
  ads.ShowRewardedAdOrApologize([items = itemsProduced_, window = Ref(*this)] { PayAgain(items, window); }, kPlacement);
}

void WFeedSummary::PayAgain(const ItemsProduced& items, Ref<WFeedSummary> window) {
  if (window) {
    window->doubleButton->SetActive(false);
    window->Controller().closableByPressingBack = true;
  }
  std::vector<CurrencyData> produced;
  for (const auto& item : items) {
    if (item) produced.push_back(*item);
  }
  // Holds one more portion, not two: after a feeding that brought 5, another 5 is queued here,
  // while ShowItems(2) displays 10.
  std::vector<PendingChange> gains;
  for (const CurrencyData& item : CurrencyUtilities::CombineSameItems(produced)) {
    gains.push_back(
        CurrencyUtilities::AddToFirebaseSaveQueue(item, AcquisitionKind::Soft, TransactionContext::WatchAdFeed));
  }
  const auto credit = [gains, window] {
    for (const PendingChange& gain : gains) gain.Settle();
    if (window) window->ShowItems(2);
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = credit, .autoSaveLocal = true, .blockInput = true});
}

void WFeedSummary::OnWindowClosed() {
  Core::Instance().tutorialManager->TriggerTutorial("window_closed");
  TutorialManager::RefreshTutorialState();
}

}  // namespace yumblet
