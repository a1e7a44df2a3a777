#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/color.h"
#include "game/garden/stages.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

struct MonsterDataRow;

// What the whole game asks about monsters. The rules read the player's own state and the tables, and change nothing.
// Where they take an int it is the value of the matching enum; one that is no such value throws.
struct MonsterRules {
  // By PowderTypes: the percentage points that a feather moves from Common to Uncommon, Rare and Legendary.
  static constexpr std::array<std::array<float, 3>, 3> powderChanceIncrease = {{{10, 2, 0.5f}, {10, 4, 1}, {10, 5, 2}}};
  static constexpr auto spawnIndexesPerStage = Stages::spawnIndexesPerStage;

  // Raised once a monster's upgrade has been saved.
  static inline Event<MonsterID> OnLeveledUp;

  // The monster's row of the table.
  static const MonsterDataRow& GetRow(MonsterID id);
  static MonsterRarity GetRarity(MonsterID id);
  static MonsterRarity GetRarity(int idx) { return GetRarity(static_cast<MonsterID>(idx)); }
  static Color GetRarityColor(MonsterRarity rarity);
  static Color GetRarityColor(int rarity) { return GetRarityColor(static_cast<MonsterRarity>(rarity)); }
  static Color GetRarityColor(MonsterID id) { return GetRarityColor(GetRarity(id)); }
  // The text in a tag of the rarity's colour.
  static std::string InRarityColor(std::string_view text, MonsterRarity rarity);
  // With colour, the name stands in a tag of its rarity's colour.
  static std::string GetDisplayName(MonsterID id, bool withColor);
  // The player experience that a catch gives.
  static int GetCaughtExp(MonsterID id);
  // The gold that a catch pays when the monster's experience is full.
  static int GetMaxLvlRefundGold(MonsterRarity rarity);
  static int GetMaxLvlRefundGold(int rarity) { return GetMaxLvlRefundGold(static_cast<MonsterRarity>(rarity)); }

  static bool IsCaught(MonsterID id);
  static bool IsCaught(int idx) { return IsCaught(static_cast<MonsterID>(idx)); }
  static int GetLevel(MonsterID id);
  static bool IsMaxLevel(MonsterID id);
  static bool IsMaxLevel(int idx) { return IsMaxLevel(static_cast<MonsterID>(idx)); }
  // Whether the monster has a next level and the experience for it.
  static bool IsUpgradable(MonsterID id);
  // Whether its experience covers every level that is still ahead.
  static bool IsExpMaxed(MonsterID id);
  static int GetTotalCaught();
  static int GetTotalUpgradableMonsters();

  // These two describe the own garden, also while another is shown.
  static bool IsCaughtInOwnGarden(int slotIdx);
  // The monsters that are left to catch in the open stages.
  static int GetTotalAvailableMonsters();

  // Chances are in percent, by MonsterRarity. This adds the effect of a PlayerData::activePowder to them.
  static std::vector<float> WithPowder(std::vector<float> chances, int activePowder);
  // The chances with which the own garden's next monsters are drawn.
  static std::vector<float> GetSpawnChances();
  // Draws the index of a monster for a slot of the own garden.
  static int GetRandomMonster(int spawnIdx);
};

}  // namespace yumblet
