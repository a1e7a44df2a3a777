#pragma once

#include "game/data/table.h"

namespace yumblet {

struct PrizeMachineBundleDataRow {
  // Item texts. One that stands twice is twice as likely.
  std::vector<std::string> _Prizes;
};

// The pools from which the prize machine draws, found by their ids.
struct PrizeMachineBundleData : Table<PrizeMachineBundleDataRow> {
  static const PrizeMachineBundleData& Instance();
};

}  // namespace yumblet
