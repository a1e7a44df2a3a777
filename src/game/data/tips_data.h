#pragma once

#include "game/data/table.h"

namespace yumblet {

struct TipsDataRow {
  // To be shown through GameTextUtilities::ReplaceVariables.
  std::string _Tips;
};

// The hints that follow a failed catch.
struct TipsData : Table<TipsDataRow> {
  static const TipsData& Instance();
};

}  // namespace yumblet
