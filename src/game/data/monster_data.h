#pragma once

#include "game/data/table.h"

namespace yumblet {

struct MonsterDataRow {
  // The row's position, for readers that sort a copy of the rows.
  int _Idx;
  std::string _DisplayName;
  // A MonsterRarity.
  int _Rarity;
  // The weight among the monsters of the same stage and rarity.
  int _SpawnFactor;
  // The garden stage, from 1, in which the monster appears.
  int _Stage;
  // Each bump against the claw draws its strength between these two.
  float _StrengthMin;
  float _StrengthMax;
  std::string _Description;
  // One item text for each level. A fed monster drops one of those that its level has unlocked.
  std::vector<std::string> _ProducedItems;
};

// The monsters. A row's position is its MonsterID, and its id that value's name.
struct MonsterData : Table<MonsterDataRow> {
  static const MonsterData& Instance();
};

}  // namespace yumblet
