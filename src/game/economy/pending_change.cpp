/*
 * Holds changes that are queued for saving before they show in the player's balances. Creating one
 * adds an entry to a shared list and queues the resulting balance, SentWith ties entries to the
 * save that carries them, and settling removes the entry and applies it through the managers.
 * Until then SavedState adds the open entries to the state in memory, so every balance queued here
 * includes them.
 */
#include "game/economy/pending_change.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/economy/balances.h"
#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/player/save_queue.h"

namespace yumblet {

// Shared by the list and the handles; the use count shows whether a handle is left.
struct PendingChange::Entry {
  bool HasFailed() const { return save && save->Failed(); }
  int& BalanceIn(PlayerData& player) const { return item ? Balances::Of(player, *item) : player.experience; }

  // None stands for the experience.
  std::optional<ItemsSubType> item;
  // Experience leaves this and the context at their defaults, and Apply does not pass them on for
  // it.
  AcquisitionKind kind = AcquisitionKind::Soft;
  TransactionContext context = TransactionContext::Cheat;
  // What is shown and reported, and what the balance changes by.
  int amount = 0;
  // A cost of 30 has amount 30 and delta -30. A gain of 5 with room for 2 has amount 5 and delta
  // 2.
  int delta = 0;
  bool isCost = false;
  // None until the change has been sent.
  std::optional<AnyTask> save;
};

namespace {

// Everything that is still to be settled, oldest first.
std::vector<std::shared_ptr<PendingChange::Entry>> outstanding;

}  // namespace

PendingChange::PendingChange(Entry entry) : entry_(outstanding.emplace_back(std::make_shared<Entry>(entry))) {}

PendingChange PendingChange::Gain(AcquisitionKind kind, TransactionContext context, ItemsSubType subType, int amount) {
  PendingChange gain({.item = subType, .kind = kind, .context = context});
  // The entry starts at zero and takes up no room itself while Increase asks for the limit.
  gain.Increase(amount);
  return gain;
}

PendingChange PendingChange::Cost(AcquisitionKind kind, TransactionContext context, ItemsSubType subType, int amount) {
  PendingChange cost(
      {.item = subType, .kind = kind, .context = context, .amount = amount, .delta = -amount, .isCost = true});
  // Must follow the construction, since the queued balance comes from SavedState, which needs the
  // entry in the list.
  QueueBalance(subType);
  return cost;
}

PendingChange PendingChange::Experience(int amount) {
  PendingChange gain(Entry{});
  gain.Increase(amount);
  return gain;
}

void PendingChange::QueueBalance(ItemsSubType subType) {
  // What is queued is the resulting balance, not the difference: 100 in memory with a cost of 30
  // queues 70.
  const PlayerData saved = SavedState();
  if (const auto shard = Balances::ShardIndex(subType)) {
    SaveManager::AddToSaveQueueShard(*shard, Balances::Of(saved, subType));
  } else {
    SaveManager::AddToSaveQueue(Balances::SaveKey(subType), Balances::Of(saved, subType));
  }
}

void PendingChange::QueueExperience() { SaveManager::AddToSaveQueue("experience", SavedState().experience); }

void PendingChange::Increase(int amount) const {
  // A change that was settled or forgotten is no longer in the list and cannot grow.
  if (std::ranges::find(outstanding, entry_) == outstanding.end()) return;
  const Core& core = Core::Instance();
  const auto item = entry_->item;
  // Asked before the delta is raised, because the limit already counts this entry's earlier part
  // through SavedState.
  const int admitted = item ? core.itemsManager->GetAddLimitedAmount(*item, amount)
                            : core.experienceManager->GetAddLimitedAmount(amount);
  entry_->amount = Utilities::SaturatingAdd(entry_->amount, amount);
  entry_->delta = Utilities::SaturatingAdd(entry_->delta, admitted);
  // The larger amount has not been sent yet, so the entry must be free to be tied to the next
  // save.
  entry_->save.reset();
  item ? QueueBalance(*item) : QueueExperience();
}

int PendingChange::Amount() const { return entry_ ? entry_->delta : 0; }

void PendingChange::Settle(Vec2 fromPosition, bool isWorldPosition) const {
  Apply(entry_, true, fromPosition, isWorldPosition);
}

void PendingChange::SettleWithoutAnimation() const { Apply(entry_); }

// Takes the entry by value, because a listener of the balance may drop the last handle.
void PendingChange::Apply(std::shared_ptr<Entry> entry, bool useAnimation, Vec2 from, bool isWorldPosition) {
  // Removal comes first: a second call finds nothing, and listeners that ask for SavedState do not
  // count the entry twice. A change whose save failed is dropped without touching the balance.
  if (std::erase(outstanding, entry) == 0 || entry->HasFailed()) return;
  const Core& core = Core::Instance();
  if (!entry->item) {
    core.experienceManager->Credit(entry->amount, entry->delta, useAnimation, from, isWorldPosition);
  } else if (entry->isCost) {
    core.itemsManager->Subtract(entry->kind, entry->context, *entry->item, entry->amount, useAnimation);
  } else {
    core.itemsManager->Credit(entry->kind, entry->context, *entry->item, entry->amount, entry->delta, useAnimation,
                              from, isWorldPosition);
  }
}

PlayerData PendingChange::SavedState() {
  PlayerData player = SaveManager::playerData;
  for (const auto& entry : outstanding) {
    // Failed saves are left out, so later saves do not carry their changes.
    if (entry->HasFailed()) continue;
    int& balance = entry->BalanceIn(player);
    balance = Utilities::SaturatingAdd(balance, entry->delta);
  }
  return player;
}

int PendingChange::Owed(ItemsSubType subType) {
  int owed = 0;
  for (const auto& entry : outstanding) {
    // Unsettled gains are not set against the costs, so they cannot be spent yet.
    if (entry->isCost && entry->item == subType && !entry->HasFailed()) owed += entry->amount;
  }
  return owed;
}

void PendingChange::SentWith(const AnyTask& save) {
  for (const auto& entry : outstanding) {
    // An entry that was sent earlier keeps its own save, whose outcome decides what becomes of it.
    if (!entry->save) entry->save = save;
  }
}

void PendingChange::SettleAbandoned() {
  const auto isAbandoned = [](const auto& entry) {
    // A count of 1 means that the list alone holds the entry. The parameter has to be a reference,
    // since a copy would raise the count.
    return entry.use_count() == 1 && entry->save && entry->save->Succeeded();
  };
  const auto next = [&] { return std::ranges::find_if(outstanding, isAbandoned); };
  if (next() == outstanding.end()) return;
  // The search starts afresh after each Apply, which erases from the list and so invalidates the
  // iterator.
  for (auto entry = next(); entry != outstanding.end(); entry = next()) Apply(*entry);
  SaveManager::SaveGame();
}

// Nothing is applied, and handles that remain settle to nothing.
void PendingChange::ForgetAll() { outstanding.clear(); }

}  // namespace yumblet
