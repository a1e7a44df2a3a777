#pragma once

#include "game/data/table.h"

namespace yumblet {

struct MachineDataRow {
  int _Idx;
  std::string _DisplayName;
  int _MaxLevel;
  std::string _Description;
};

// The garden's machines. A row's position is the machine's index.
struct MachineData : Table<MachineDataRow> {
  static const MachineData& Instance();
};

}  // namespace yumblet
