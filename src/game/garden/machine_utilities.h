#pragma once

#include <vector>

#include "game/player/save_manager.h"

namespace yumblet {

// The rules of the garden's machines.
namespace MachineUtilities {

inline constexpr int kTotem = 0;
inline constexpr int kRuneStone = 1;
inline constexpr int kCrystalOrb = 2;

// This goes by the player's own level, also in somebody else's garden.
bool IsMachineUnlocked(int machineIdx);

// A machine's effect at its level in `machinesLevel`, which is the player's own garden unless given. `getNext` asks
// for the level after that, which must exist.

// The percentage by which a monster's struggle is weakened.
int GetMachine1Value(bool getNext, const std::vector<int>& machinesLevel = SaveManager::playerData.machinesLevel);
// The most spirits that may appear: none while the player has not unlocked the machine.
int GetMachine2Value(bool getNext, const std::vector<int>& machinesLevel = SaveManager::playerData.machinesLevel);
// The chances in percent, by MonsterRarity.
std::vector<float> GetMachine3Value(bool getNext,
                                    const std::vector<int>& machinesLevel = SaveManager::playerData.machinesLevel);

// The rest is about the player's own machines.

bool IsMaxLevel(int machineIdx);
// The cost of the next level, by ShardType. The machine must be below its top level.
const std::vector<int>& GetShardsNeeded(int machineIdx);
// The shards of that ShardType, less those that an upgrade under way has claimed.
int GetSpendableShards(int colour);
// Whether the machine is unlocked, has a next level, and the player's shards pay for it.
bool CanUpgrade(int machineIdx);
// Whether that holds for any machine.
bool IsUpgradeAvailable();

}  // namespace MachineUtilities

}  // namespace yumblet
