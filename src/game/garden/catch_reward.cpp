/*
 * Turns one monster into a counted catch or a gold refund, with experience in both cases. Player
 * data changes in memory at once and goes to the save queue, while the mark for new monsters is
 * written to the local save directly.
 */
#include "game/garden/catch_reward.h"

#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/economy/experience_manager.h"
#include "game/monsters/monster_rules.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

// A monster is marked as new from its first catch to its second.
void CountCatch(MonsterID id) {
  // Must be asked before the count goes up.
  const bool isFirst = !MonsterRules::IsCaught(id);
  ++playerData.monsters.at(static_cast<size_t>(id)).exp;
  SaveManager::AddToSaveQueueMonster(static_cast<int>(id));

  std::vector<MonsterID>& marked = LocalSaveManager::localData.newMonsterNotifs;
  const bool wasMarked = std::erase(marked, id) > 0;
  if (isFirst) marked.push_back(id);
  // The first catch sets the mark and the second removes it. From the third on nothing changes,
  // and the disk is left alone.
  if (isFirst || wasMarked) LocalSaveManager::SaveToDisk();
}

}  // namespace

CatchReward CatchReward::Queue(MonsterID id) {
  CatchReward reward;
  // Decided before counting, so the catch that fills the monster's experience still counts and
  // only the next one is refunded.
  reward.isRefund_ = MonsterRules::IsExpMaxed(id);
  if (reward.isRefund_) {
    reward.refund_ = PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::MaxLvlRefund, ItemsSubType::Gold,
                                         MonsterRules::GetMaxLvlRefundGold(MonsterRules::GetRarity(id)));
  } else {
    CountCatch(id);
  }

  const int experience = Core::Instance().experienceManager->GetAddLimitedAmount(MonsterRules::GetCaughtExp(id));
  reward.experience_ = PendingChange::Experience(experience);
  // Stops at the type's limit instead of overflowing.
  playerData.totalExp = Utilities::SaturatingAdd(playerData.totalExp, experience);
  SaveManager::AddToSaveQueue("totalExp", playerData.totalExp);
  return reward;
}

void CatchReward::Settle() const {
  refund_.Settle();
  experience_.Settle();
}

}  // namespace yumblet
