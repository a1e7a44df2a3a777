#pragma once

#include "game/data/table.h"

namespace yumblet {

struct PlayerLevelDataRow {
  // The experience that leads here from the level before.
  int _ExpNeeded;
  // An item text, or "-" for none.
  std::string _Reward;
  // The name of what opens at this level, or "-" for nothing.
  std::string _Unlocks;
};

// The player's levels. Position N - 1 describes reaching level N, and the number of rows is the top level.
struct PlayerLevelData : Table<PlayerLevelDataRow> {
  static const PlayerLevelData& Instance();
};

}  // namespace yumblet
