#pragma once

#include "game/economy/pending_change.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

// What a monster brings, whether the player caught it or claimed it from the garden log: experience for the player,
// and either one more catch of that monster or, when it needs none, gold.
class CatchReward {
 public:
  // Counts the catch in memory and queues all of the reward. The save must follow in the same step.
  static CatchReward Queue(MonsterID id);

  bool IsRefund() const { return isRefund_; }
  // Once saved: flies the gold and the experience in.
  void Settle() const;

 private:
  bool isRefund_ = false;
  PendingChange refund_;
  PendingChange experience_;
};

}  // namespace yumblet
