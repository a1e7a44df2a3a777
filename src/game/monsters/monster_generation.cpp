// The random choice of the garden's monsters.

#include <fmt/ranges.h>

#include "base/build_info.h"
#include "base/random.h"
#include "game/data/monster_data.h"
#include "game/garden/machine_utilities.h"
#include "game/monsters/monster_rules.h"

namespace yumblet {
namespace {

// Up to this level a player meets only the two lowest rarities.
constexpr int kLastBeginnerLevel = 3;
constexpr std::array<float, 4> kBeginnerChances = {85, 15, 0, 0};

using Candidates = std::vector<const MonsterDataRow*>;

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  if (IsDevelopmentBuild()) Log::Info(format, std::forward<Args>(args)...);
}

// The rarest takes the lowest numbers, and Common whatever is left.
int DrawRarity(const std::vector<float>& chances) {
  const float drawn = Random().Value() * 100;
  Trace("RAND: {}", drawn);
  float bound = 0;
  for (int rarity = static_cast<int>(chances.size()) - 1; rarity > 0; --rarity) {
    bound += chances[rarity];
    if (drawn < bound) return rarity;
  }
  return static_cast<int>(MonsterRarity::Common);
}

Candidates MonstersOf(int stage, int rarity) {
  Candidates candidates;
  for (const MonsterDataRow& row : MonsterData::Instance().Rows) {
    if (row._Stage == stage && row._Rarity == rarity) candidates.push_back(&row);
  }
  return candidates;
}

const MonsterDataRow& DrawBySpawnFactor(const Candidates& candidates) {
  int total = 0;
  for (const MonsterDataRow* row : candidates) {
    Trace("Spawn Factor: {}", row->_SpawnFactor);
    total += row->_SpawnFactor;
  }
  const int drawn = Random().Range(1, total + 1);
  Trace("RAND INT: {}, Total Spawn Factor: {}", drawn, total);

  size_t position = 0;
  int sum = candidates.front()->_SpawnFactor;
  while (sum < drawn) sum += candidates.at(++position)->_SpawnFactor;
  Trace("Rand Monster Choices Idx: {}", position);
  return *candidates[position];
}

}  // namespace

std::vector<float> MonsterRules::WithPowder(std::vector<float> chances, int activePowder) {
  if (activePowder == 0) return chances;
  size_t rarity = 0;
  for (const float points : powderChanceIncrease.at(activePowder - 1)) {
    chances.at(++rarity) += points;
    chances.front() -= points;
  }
  return chances;
}

std::vector<float> MonsterRules::GetSpawnChances() {
  const PlayerData& player = SaveManager::playerData;
  std::vector<float> chances = player.playerLevel <= kLastBeginnerLevel
                                   ? std::vector(kBeginnerChances.begin(), kBeginnerChances.end())
                                   : MachineUtilities::GetMachine3Value(false);
  Trace("SPAWN CHANCE: [{}]", fmt::join(chances, " , "));
  // A set is drawn one respawn ahead, so the feather's last respawn has been drawn already.
  if (player.activePowderCount > 1) {
    chances = WithPowder(chances, player.activePowder);
    Trace("SPAWN CHANCE POWDERED: [{}]", fmt::join(chances, " , "));
  }
  return chances;
}

int MonsterRules::GetRandomMonster(int spawnIdx) {
  const std::vector<float> chances = GetSpawnChances();
  const int stage = Stages::OfSlot(spawnIdx);
  // A rarity that the stage lacks is drawn again. Every stage has a common monster, so this ends.
  Candidates candidates;
  while (candidates.empty()) candidates = MonstersOf(stage, DrawRarity(chances));
  const int monster = DrawBySpawnFactor(candidates)._Idx;
  Trace("RANDOMED MONSTER: {}", monster);
  return monster;
}

}  // namespace yumblet
