#pragma once

#include "game/data/table.h"

namespace yumblet {

struct MonsterLevelDataRow {
  // The monster experience needed, read at position `lvl`.
  int _LevelUpRequirement;
  // The price and the player experience gained, both read at position `rarity * 5 + lvl - 1`.
  int _LevelUpGold;
  int _LevelUpExp;
};

// What it takes to upgrade a monster from level `lvl`.
struct MonsterLevelData : Table<MonsterLevelDataRow> {
  static const MonsterLevelData& Instance();
};

}  // namespace yumblet
