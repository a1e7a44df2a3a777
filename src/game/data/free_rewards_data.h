#pragma once

#include "game/data/table.h"

namespace yumblet {

struct FreeRewardsDataRow {
  // Item texts. One that stands twice is twice as likely.
  std::vector<std::string> _Prizes;
};

// The pools of the shop's free rewards. A row's position is the reward's slot.
struct FreeRewardsData : Table<FreeRewardsDataRow> {
  static const FreeRewardsData& Instance();
};

}  // namespace yumblet
