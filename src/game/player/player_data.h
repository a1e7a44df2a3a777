#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/player/cooldown_data.h"
#include "game/player/monster_player_data.h"

namespace yumblet {

// The player's whole saved state. SaveManager::Init gives the lists their sizes and the player a name. A field is
// saved by its line in player_fields.h.
struct PlayerData {
  bool IsLinked() const { return fbId && !fbId->empty(); }

  bool operator==(const PlayerData&) const = default;

  int gold = 0;
  int diamonds = 0;
  int prizeTokens = 0;
  int catchTokens = 0;
  int helpTokens = 0;
  int superClaws = 0;
  int ultraClaws = 0;
  int masterClaws = 0;

  int playerLevel = 1;
  // What has been gathered towards the next level, and what was ever gained.
  int experience = 0;
  int totalExp = 0;

  // By ShardType.
  std::vector<int> shards;
  // The magic feather, as a PowderTypes value plus 1 (0 for none), and the respawns that it still lasts.
  int activePowder = 0;
  int activePowderCount = 0;

  // By MonsterID.
  std::vector<MonsterPlayerData> monsters;
  // A slot holds a monster's index or kNoMonster. A garden slot also has an id, which is empty for none.
  std::vector<int> monstersInHome;
  std::vector<int> monstersInGarden;
  std::vector<int> monstersInGardenNext;
  std::vector<std::string> monstersInGardenIds;
  std::vector<std::string> monstersInGardenNextIds;

  // The step of the machine's cycle, the item texts on show (empty until drawn) and the step that drew them.
  int prizeMachineCounter = 0;
  std::vector<std::string> prizeMachinePrizes;
  int prizeMachinePrizesId = 0;

  std::vector<int> machinesLevel;
  std::vector<CooldownData> cooldowns;

  // The stamp of the last cloud save.
  int64_t dataVersion = 0;
  std::optional<std::string> playerName;
  // The linked social account.
  std::optional<std::string> fbId;
  // Cloud user ids, each mapped to true.
  std::map<std::string, bool> neighbours;
  int neighborsCount = 0;
  // The tutorial garden: bit 0 is the gift of help batteries, bit `slot + 1` the catch of that slot's monster.
  int alienMons = 0;

  // Daily video counters: the ticks of the server day's midnight plus that day's uses.
  int64_t refillBatteriesLimit = 0;
  int64_t spawnMonsterLimit = 0;
  int64_t reduceFeedCdLimit = 0;

  // The sum of all store prices paid, and the ticks of the last purchase.
  int64_t totalPurchases = 0;
  int64_t lastPurchaseDate = 0;
  bool gotFreeClaws = false;

  // The next free reward to claim, the ticks at which their period began, and their item texts.
  int freeRewardsIdx = 0;
  int64_t freeRewardsLastGenerated = 0;
  std::vector<std::string> freeRewardsList;

  // The number of dates on which a cloud save happened.
  int daysLogin = 0;
};

}  // namespace yumblet
