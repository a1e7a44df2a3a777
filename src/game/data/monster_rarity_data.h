#pragma once

#include "game/data/table.h"

namespace yumblet {

struct MonsterRarityDataRow {
  int _MaxLevel;
  // The player experience that a catch gives.
  int _CaughtExp;
  // An item text: the gold paid for a catch when the monster's experience is full.
  std::string _MaxLevelRefund;
};

// What a rarity is worth. A row's position is its MonsterRarity, and its id that value's name.
struct MonsterRarityData : Table<MonsterRarityDataRow> {
  static const MonsterRarityData& Instance();
};

}  // namespace yumblet
