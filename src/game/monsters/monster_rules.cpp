/*
 * Answers questions about monsters by joining the data tables with the player's saved progress.
 * Enum values serve directly as row indexes, through lookups that throw when out of range. A
 * monster's row gives its rarity, and the rarity's row gives the level cap and rewards; the level
 * rules then compare these with the saved level and experience. The totals apply the rules for
 * single monsters to the whole enum. Nothing is cached, so each answer follows the save as it
 * stands.
 */
#include "game/monsters/monster_rules.h"

#include <algorithm>

#include "game/data/monster_data.h"
#include "game/data/monster_level_data.h"
#include "game/data/monster_rarity_data.h"
#include "game/economy/currency_utilities.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

const MonsterRarityDataRow& RowOf(MonsterRarity rarity) {
  return MonsterRarityData::Instance().Rows.at(static_cast<size_t>(rarity));
}

const MonsterPlayerData& ProgressOf(MonsterID id) {
  return SaveManager::playerData.monsters.at(static_cast<size_t>(id));
}

int MaxLevelOf(MonsterID id) { return RowOf(MonsterRules::GetRarity(id))._MaxLevel; }

// The level itself is the row index, so row 3 holds the price of going from level 3 to 4.
int ExpToLeave(int level) { return MonsterLevelData::Instance().Rows.at(level)._LevelUpRequirement; }

uint32_t RgbOf(MonsterRarity rarity) {
  switch (rarity) {
    case MonsterRarity::Common: return 0x939393;
    case MonsterRarity::Uncommon: return 0x02B229;
    case MonsterRarity::Rare: return 0x0079FC;
    case MonsterRarity::Legendary: return 0xF17D02;
  }
  // Reached by an int that was cast to a rarity without being one of the four.
  throw std::invalid_argument("Rarity Not Found!");
}

// The parameter's type also selects the MonsterID overload where a rule such as IsCaught has an
// int one too.
int CountMonsters(bool (*holds)(MonsterID)) {
  return static_cast<int>(std::ranges::count_if(Utilities::GetEnumValues<MonsterID>(), holds));
}

}  // namespace

const MonsterDataRow& MonsterRules::GetRow(MonsterID id) {
  return MonsterData::Instance().Rows.at(static_cast<size_t>(id));
}

MonsterRarity MonsterRules::GetRarity(MonsterID id) { return static_cast<MonsterRarity>(GetRow(id)._Rarity); }

Color MonsterRules::GetRarityColor(MonsterRarity rarity) { return Color::Hex(RgbOf(rarity)); }

std::string MonsterRules::InRarityColor(std::string_view text, MonsterRarity rarity) {
  // Padding to six digits keeps leading zeros: 0x02B229 has to become 02B229 for the tag to name
  // the right colour.
  return fmt::format("<#{:06X}>{}</color>", RgbOf(rarity), text);
}

std::string MonsterRules::GetDisplayName(MonsterID id, bool withColor) {
  const std::string& name = GetRow(id)._DisplayName;
  return withColor ? InRarityColor(name, GetRarity(id)) : name;
}

int MonsterRules::GetCaughtExp(MonsterID id) { return RowOf(GetRarity(id))._CaughtExp; }

int MonsterRules::GetMaxLvlRefundGold(MonsterRarity rarity) {
  return CurrencyUtilities::ParseSingle(RowOf(rarity)._MaxLevelRefund).amount;
}

// Either sign is enough: level 2 with no experience counts as caught, and so does level 1 with 1
// point.
bool MonsterRules::IsCaught(MonsterID id) { return ProgressOf(id).lvl > 1 || ProgressOf(id).exp > 0; }

int MonsterRules::GetLevel(MonsterID id) { return ProgressOf(id).lvl; }

bool MonsterRules::IsMaxLevel(MonsterID id) { return GetLevel(id) >= MaxLevelOf(id); }

bool MonsterRules::IsUpgradable(MonsterID id) {
  // The cap is checked first, so no price is looked up for a monster that has no next level.
  return !IsMaxLevel(id) && ProgressOf(id).exp >= ExpToLeave(GetLevel(id));
}

bool MonsterRules::IsExpMaxed(MonsterID id) {
  int needed = 0;
  // From level 2 with a cap of 4, prices of 10 and 20 make 30 the experience needed. At the cap
  // the sum stays 0, so the monster counts as full.
  for (int level = GetLevel(id); level < MaxLevelOf(id); ++level) needed += ExpToLeave(level);
  return ProgressOf(id).exp >= needed;
}

int MonsterRules::GetTotalCaught() { return CountMonsters(IsCaught); }

int MonsterRules::GetTotalUpgradableMonsters() {
  const int count = CountMonsters(IsUpgradable);
  Log::Info("Upgradable: {}", count);
  return count;
}

bool MonsterRules::IsCaughtInOwnGarden(int slotIdx) {
  const std::string& slotId = SaveManager::playerData.monstersInGardenIds.at(slotIdx);
  return std::ranges::count(LocalSaveManager::localData.gardenLogs, slotId, &GardenLogData::slotId) > 0;
}

int MonsterRules::GetTotalAvailableMonsters() {
  const PlayerData& player = SaveManager::playerData;
  int count = 0;
  for (int slot = 0; slot < Stages::SlotsOf(Stages::UnlockedAt(player.playerLevel)); ++slot) {
    // A negative entry is an empty slot, and is sorted out before the logs are searched.
    if (player.monstersInGarden.at(slot) >= 0 && !IsCaughtInOwnGarden(slot)) ++count;
  }
  return count;
}

}  // namespace yumblet
