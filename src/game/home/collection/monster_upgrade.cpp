/*
 * Prices and carries out a monster's upgrade. The terms come from one table, by rarity and current
 * level. Perform changes experience, catches and level in memory, queues them and saves, and the
 * completion then settles the shown amounts and informs the rest of the game. Whatever depends on
 * the old level must therefore be read before the level is raised.
 */
#include "game/home/collection/monster_upgrade.h"

#include "engine/audio/sound.h"
#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/data/monster_level_data.h"
#include "game/economy/pending_change.h"
#include "game/monsters/monster_rules.h"
#include "game/player/save_queue.h"
#include "game/services/analytics_manager.h"
#include "game/services/notifications_manager.h"

namespace yumblet::MonsterUpgrade {
namespace {

// Each rarity starts this much further down the table of prices.
constexpr int kRowsPerRarity = 5;

// A position outside the table throws, and so does a negative one, because the cast turns it into
// a huge index.
const MonsterLevelDataRow& RowAt(int position) {
  return MonsterLevelData::Instance().Rows.at(static_cast<size_t>(position));
}

const MonsterLevelDataRow& TermsOf(MonsterID id) {
  // Levels count from 1 here, hence the subtraction. Rarity 2 at level 3 gives 2 * 5 + 3 - 1,
  // which is row 12.
  return RowAt(static_cast<int>(MonsterRules::GetRarity(id)) * kRowsPerRarity + MonsterRules::GetLevel(id) - 1);
}

}  // namespace

int Price(MonsterID id) { return TermsOf(id)._LevelUpGold; }

int ExpGained(MonsterID id) { return TermsOf(id)._LevelUpExp; }

void Perform(MonsterID id, Action onUpgraded) {
  PlayerData& player = SaveManager::playerData;
  // Price and experience are fixed here, before the level changes; looked up later, they would be
  // those of the next level.
  const auto price =
      PendingChange::Cost(AcquisitionKind::Soft, TransactionContext::Upgrade, ItemsSubType::Gold, Price(id));
  const auto experience = PendingChange::Experience(ExpGained(id));
  // The sum stops at the type's limit and does not overflow.
  player.totalExp = Utilities::SaturatingAdd(player.totalExp, experience.Amount());
  SaveManager::AddToSaveQueue("totalExp", player.totalExp);

  MonsterPlayerData& progress = player.monsters.at(static_cast<size_t>(id));
  // The catches are taken from the row at the stored level, without the rarity offset, so a lvl of
  // 2 reads row 2. This has to precede the increment.
  progress.exp -= RowAt(progress.lvl)._LevelUpRequirement;
  ++progress.lvl;
  SaveManager::AddToSaveQueueMonster(static_cast<int>(id));

  // Runs after Perform may have returned, so it captures its values by copy or move and no
  // references to locals.
  const auto celebrate = [id, price, experience, onUpgraded = std::move(onUpgraded)] {
    const Core& core = Core::Instance();
    Sound::Play("upgrade_succeed");
    price.Settle();
    experience.Settle();
    SaveManager::SaveGame();
    MonsterRules::OnLeveledUp(id);
    core.notificationsManager->UpdateNotification(NotificationID::MonstersButtonUpgrade);
    onUpgraded();
    // The level is read again at this point, so analytics receives the new one.
    core.analyticsManager->UpgradeMonster(NameOf(id), MonsterRules::GetLevel(id));
  };
  // Sends the queued experience and monster together, with input blocked until it is done.
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = celebrate, .blockInput = true});
}

}  // namespace yumblet::MonsterUpgrade
