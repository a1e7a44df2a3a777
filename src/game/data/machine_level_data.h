#pragma once

#include "game/data/table.h"

namespace yumblet {

struct MachineLevelDataRow {
  // The shards, by ShardType, that bring the first, second and third machine to this level.
  std::vector<int> _ShardsNeeded1;
  std::vector<int> _ShardsNeeded2;
  std::vector<int> _ShardsNeeded3;
  // The percentage by which the totem weakens a monster's struggle.
  int _UpgradeValue1;
  // The most spirits that the rune stone draws.
  int _UpgradeValue2;
  // The crystal orb's chances in percent, by MonsterRarity.
  std::vector<float> _UpgradeValue3;
};

// The costs and effects of the machines. A row's position is a machine level; 0 is not built yet.
struct MachineLevelData : Table<MachineLevelDataRow> {
  static const MachineLevelData& Instance();
};

}  // namespace yumblet
