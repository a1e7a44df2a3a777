/*
 * Turns an upgrade's rune costs into the counts still missing and a gem price, then sells exactly
 * those runes. InitWithData fills missing_ and totalPrice_, which OnButtonClick checks against the
 * player's gems and Buy turns into pending changes. The changes are settled only after the queued
 * save has completed and the window has closed.
 */
#include "game/garden/machines/w_buy_missing_runes.h"

#include "engine/audio/sound.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/economy/balances.h"
#include "game/economy/items_manager.h"
#include "game/economy/pending_change.h"
#include "game/garden/machine_utilities.h"
#include "game/garden/machines/w_machines.h"
#include "game/player/save_queue.h"

namespace yumblet {
namespace {

constexpr int kGemsPerRune = 2;

}  // namespace

void WBuyMissingRunes::InitWithData(const std::any& data) {
  for (int colour = 0; const int needed : std::any_cast<std::vector<int>>(data)) {
    // A surplus counts as 0 and can't lower the price: needing {5, 3} with {2, 4} spendable gives
    // missing {3, 0} and a price of 3 * 2 = 6 gems.
    const int missing = missing_.emplace_back(std::max(needed - MachineUtilities::GetSpendableShards(colour), 0));
    Text& count = *shardsNeededTexts.at(colour++);
    count.text = std::to_string(missing);
    count.GetNode().Parent()->SetActive(missing > 0);
    totalPrice_ += missing * kGemsPerRune;
  }
  priceText->text = std::to_string(totalPrice_);
  descText->text = fmt::format(
      "Earn runes by feeding certain monsters\n\nOr you can buy missing runes for <color=red>{0} gems</color>",
      totalPrice_);
}

void WBuyMissingRunes::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName != "buy") return;
  if (Core::Instance().itemsManager->HasAmountShowInsufficientWindow(ItemsSubType::Diamond, totalPrice_)) Buy();
}

void WBuyMissingRunes::Buy() {
  constexpr auto kKind = AcquisitionKind::Soft;
  constexpr auto kContext = TransactionContext::BuyMissingRunes;
  std::vector<PendingChange> changes;
  for (int colour = 0; colour < std::ssize(missing_); ++colour) {
    if (missing_[colour] == 0) continue;
    changes.push_back(PendingChange::Gain(kKind, kContext, Balances::ShardAt(colour), missing_[colour]));
  }
  changes.push_back(PendingChange::Cost(kKind, kContext, ItemsSubType::Diamond, totalPrice_));

  // Copies the changes and leaves out `this`, because it runs when the window is being destroyed.
  // Settling comes before the refresh, so that the machine rows are filled from the new balances.
  const auto onClosed = [changes] {
    for (const PendingChange& change : changes) change.Settle();
    WMachines::RefreshIfOpen();
    SaveManager::SaveGame();
  };
  const auto onSaved = WhileAlive([this, onClosed] {
    gemsPanel->Destroy();
    Controller().CloseWindow(/*useAnim=*/true, /*destroyOnClose=*/true, onClosed);
  });
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = onSaved, .blockInput = true});
}

}  // namespace yumblet
