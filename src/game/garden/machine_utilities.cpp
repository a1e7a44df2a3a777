#include "game/garden/machine_utilities.h"

#include "game/data/machine_data.h"
#include "game/data/machine_level_data.h"
#include "game/garden/stages.h"

namespace yumblet {
namespace {

constexpr int kTotem = 0;
constexpr int kRuneStone = 1;
constexpr int kCrystalOrb = 2;

constexpr std::array kCostColumns = {&MachineLevelDataRow::_ShardsNeeded1, &MachineLevelDataRow::_ShardsNeeded2,
                                     &MachineLevelDataRow::_ShardsNeeded3};

const MachineLevelDataRow& LevelRow(const std::vector<int>& machinesLevel, int machineIdx, bool getNext) {
  return MachineLevelData::Instance().Rows.at(machinesLevel.at(machineIdx) + (getNext ? 1 : 0));
}

}  // namespace

bool MachineUtilities::IsMachineUnlocked(int machineIdx) {
  return machineIdx < Stages::UnlockedAt(SaveManager::playerData.playerLevel);
}

int MachineUtilities::GetMachine1Value(bool getNext, const std::vector<int>& machinesLevel) {
  return LevelRow(machinesLevel, kTotem, getNext)._UpgradeValue1;
}

int MachineUtilities::GetMachine2Value(bool getNext, const std::vector<int>& machinesLevel) {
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

bool MachineUtilities::CanUpgrade(int machineIdx) {
  if (IsMaxLevel(machineIdx) || !IsMachineUnlocked(machineIdx)) return false;
  const std::vector<int>& needed = GetShardsNeeded(machineIdx);
  for (size_t colour = 0; colour < needed.size(); ++colour) {
    if (SaveManager::playerData.shards.at(colour) < needed[colour]) return false;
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
