/*
 * Answers what the machines do, cost and allow by combining the data tables with machine levels
 * and the player's shards. A level is used directly as a row number in the level table, and the
 * checks build on each other up to IsUpgradeAvailable.
 */
#include "game/garden/machine_utilities.h"

#include "game/data/machine_data.h"
#include "game/data/machine_level_data.h"
#include "game/economy/balances.h"
#include "game/economy/pending_change.h"
#include "game/garden/stages.h"

namespace yumblet {
namespace {

// Indexed by machine, so the order must match kTotem, kRuneStone and kCrystalOrb.
constexpr std::array kCostColumns = {&MachineLevelDataRow::_ShardsNeeded1, &MachineLevelDataRow::_ShardsNeeded2,
                                     &MachineLevelDataRow::_ShardsNeeded3};

// Level 4 reads row 4, or row 5 with getNext. A level past the table makes at() throw.
const MachineLevelDataRow& LevelRow(const std::vector<int>& machinesLevel, int machineIdx, bool getNext) {
  return MachineLevelData::Instance().Rows.at(machinesLevel.at(machineIdx) + (getNext ? 1 : 0));
}

}  // namespace

bool MachineUtilities::IsMachineUnlocked(int machineIdx) {
  // The stage count is compared with a zero-based index: a count of 2 unlocks machines 0 and 1.
  return machineIdx < Stages::UnlockedAt(SaveManager::playerData.playerLevel);
}

int MachineUtilities::GetMachine1Value(bool getNext, const std::vector<int>& machinesLevel) {
  return LevelRow(machinesLevel, kTotem, getNext)._UpgradeValue1;
}

int MachineUtilities::GetMachine2Value(bool getNext, const std::vector<int>& machinesLevel) {
  // While the machine is locked, the first row answers for getNext and for another garden's levels
  // too.
  if (!IsMachineUnlocked(kRuneStone)) return MachineLevelData::Instance().Rows.front()._UpgradeValue2;
  return LevelRow(machinesLevel, kRuneStone, getNext)._UpgradeValue2;
}

std::vector<float> MachineUtilities::GetMachine3Value(bool getNext, const std::vector<int>& machinesLevel) {
  return LevelRow(machinesLevel, kCrystalOrb, getNext)._UpgradeValue3;
}

bool MachineUtilities::IsMaxLevel(int machineIdx) {
  return SaveManager::playerData.machinesLevel.at(machineIdx) >= MachineData::Instance().Rows.at(machineIdx)._MaxLevel;
}

const std::vector<int>& MachineUtilities::GetShardsNeeded(int machineIdx) {
  return LevelRow(SaveManager::playerData.machinesLevel, machineIdx, true).*kCostColumns.at(machineIdx);
}

int MachineUtilities::GetSpendableShards(int colour) {
  // With 12 shards of a colour and 5 of them owed, 7 can be spent.
  return SaveManager::playerData.shards.at(colour) - PendingChange::Owed(Balances::ShardAt(colour));
}

bool MachineUtilities::CanUpgrade(int machineIdx) {
  // The top level is ruled out first because GetShardsNeeded reads the row of the next level.
  if (IsMaxLevel(machineIdx) || !IsMachineUnlocked(machineIdx)) return false;
  const std::vector<int>& needed = GetShardsNeeded(machineIdx);
  for (int colour = 0; colour < std::ssize(needed); ++colour) {
    if (GetSpendableShards(colour) < needed[colour]) return false;
  }
  return true;
}

bool MachineUtilities::IsUpgradeAvailable() {
  for (int machineIdx = 0; machineIdx < MachineData::Instance().Count(); ++machineIdx) {
    if (CanUpgrade(machineIdx)) return true;
  }
  return false;
}

}  // namespace yumblet
