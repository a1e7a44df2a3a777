#pragma once

#include "game/data/table.h"

namespace yumblet {

struct PrizeMachineDataRow {
  // For each prize slot, the id of the PrizeMachineBundleData row that it draws from.
  std::vector<std::string> _Prizes;
  // Whether reaching this step replaces prizes that were drawn at another.
  bool _ForceUpdate;
  // How lively the machine is, from 1 to 9. Above 8 the big jackpot is on.
  int _Intensity;
};

// The prize machine's cycle of launches. PlayerData::prizeMachineCounter is the position of the current step.
struct PrizeMachineData : Table<PrizeMachineDataRow> {
  static const PrizeMachineData& Instance();
};

}  // namespace yumblet
