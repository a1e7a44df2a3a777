/*
 * Takes in the player's state, completes it and derives the cloud node of each key that may be
 * saved. Init replaces playerData, pads it through ValidateData and then accepts saves again,
 * which is the way back after RefuseSavesUntilReInit.
 */
#include "game/player/save_manager.h"

#include <fmt/core.h>

#include "base/random.h"
#include "game/core/constants.h"
#include "game/data/machine_data.h"
#include "game/data/monster_data.h"
#include "game/economy/currency_types.h"
#include "game/monsters/monster_id.h"
#include "game/player/player_fields.h"

namespace yumblet {
namespace {

bool acceptsSaves = true;

// Only ever lengthens: a list of 3 padded to 5 gains two fills, while a list of 7 stays at 7.
template <class T>
void Pad(std::vector<T>& list, size_t size, const T& fill = {}) {
  if (list.size() < size) list.resize(size, fill);
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& SaveManager::keysPath() {
  // Built on the first call and kept, since keys and nodes do not depend on the player's values.
  static const auto paths = [] {
    std::map<std::string, std::string, std::less<>> nodes;
    PlayerData any;
    // The visitor ignores the field and any range, so a default state serves.
    VisitFields(any, [&](const char* key, auto&, CloudNode node, auto...) { nodes[key] = NameOf(node); });
    // Linking an account writes this key itself; no save carries it.
    nodes.erase("fbId");
    return nodes;
  }();
  return paths;
}

void SaveManager::Init(std::optional<PlayerData> data) {
  playerData = std::move(data).value_or(PlayerData());
  ValidateData(playerData);
  acceptsSaves = true;
}

void SaveManager::RefuseSavesUntilReInit() { acceptsSaves = false; }

bool SaveManager::AcceptsSaves() { return acceptsSaves; }

void SaveManager::ValidateData(PlayerData& data) {
  using namespace Constants;
  Pad(data.shards, Utilities::GetEnumEntries<ShardType>());
  Pad(data.monsters, MonsterData::Instance().Count());
  // The fill is given here because the default of 0 would be the index of a monster.
  Pad(data.monstersInHome, MAX_MONSTERS_IN_HOME, kNoMonster);
  Pad(data.monstersInGarden, TOTAL_MONSTERS_IN_GARDEN, kNoMonster);
  Pad(data.monstersInGardenNext, TOTAL_MONSTERS_IN_GARDEN, kNoMonster);
  Pad(data.monstersInGardenIds, TOTAL_MONSTERS_IN_GARDEN);
  Pad(data.monstersInGardenNextIds, TOTAL_MONSTERS_IN_GARDEN);
  Pad(data.prizeMachinePrizes, TOTAL_PRIZES_IN_PRIZE_MACHINE);
  Pad(data.machinesLevel, MachineData::Instance().Count());
  Pad(data.freeRewardsList, FREE_REWARDS_COUNT);
  // Replaces only an absent name; an empty one is kept.
  if (!data.playerName) data.playerName = fmt::format("{}{}", DEFAULT_PLAYER_NAME, Random().Range(1, 1000));
}

}  // namespace yumblet
