#pragma once

#include <memory>

#include "base/task.h"
#include "engine/geometry.h"
#include "game/economy/currency_types.h"
#include "game/economy/transaction_context.h"

namespace yumblet {

struct PlayerData;

// A gain or a cost that is saved first and shown later. This is the only way in which a balance or the experience
// reaches the save queue, and it sees to it that what the cloud has taken is never undone:
//
//   const auto price = PendingChange::Cost(AcquisitionKind::Premium, TransactionContext::Shop, ItemsSubType::Gold, 50);
//   SaveManager::SaveToFirebaseAllQueued({.OnCompletedAction = [price] { price.Settle(); }, .autoSaveLocal = true});
//
// Making a change queues the new balance, and the save must follow in the same step. Memory, which is what the player
// sees, changes only in Settle. Until then every later save and the local file count the change in, and a cost can no
// longer be spent a second time.
//
// Copies share the change; keep one in the routine, callback or component that is to settle it. When the last copy goes
// (the scene was left, the window discarded), the change settles by itself as soon as its save has succeeded. A change
// whose save failed, or that is older than the last re-initialisation, does nothing.
class [[nodiscard]] PendingChange {
 public:
  // No change at all.
  PendingChange() = default;

  // A gain stops at the item's cap. Several changes of one item add up, also within one save.
  static PendingChange Gain(AcquisitionKind kind, TransactionContext context, ItemsSubType subType, int amount);
  // The caller has made sure that the player can afford it.
  static PendingChange Cost(AcquisitionKind kind, TransactionContext context, ItemsSubType subType, int amount);
  static PendingChange Experience(int amount);

  // Queue a balance as it stands, after a change that was made in memory alone.
  static void QueueBalance(ItemsSubType subType);
  static void QueueExperience();

  // Makes a gain larger, so that both parts are shown as one. Another save must follow.
  void Increase(int amount) const;
  // What the balance changes by: less than was asked where a cap is in the way, and negative for a cost.
  int Amount() const;

  // Changes the balance in memory, once. A gain flies in from that place, where the world's origin stands for the
  // middle of the view; a cost counts down.
  void Settle(Vec2 fromPosition = Vec2(0), bool isWorldPosition = true) const;
  void SettleWithoutAnimation() const;

  // The player's state as the cloud has it, or soon will: with every change that is still to be settled.
  static PlayerData SavedState();
  // What the costs that are still to be settled take from this balance.
  static int Owed(ItemsSubType subType);

  // For the save queue: this save carries the changes that were made since the last one.
  static void SentWith(const AnyTask& save);
  // For the hub: settles what nobody holds any more, and forgets everything at a re-initialisation.
  static void SettleAbandoned();
  static void ForgetAll();

  struct Entry;

 private:
  explicit PendingChange(Entry entry);

  static void Apply(std::shared_ptr<Entry> entry, bool useAnimation = false, Vec2 from = Vec2(0),
                    bool isWorldPosition = true);

  std::shared_ptr<Entry> entry_;
};

}  // namespace yumblet
