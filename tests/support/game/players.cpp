/*
 * Builds player states for tests to start from, and turns such a state into the nodes that the
 * cloud would hold. VeteranPlayer starts from NewPlayer and writes over its fields, so it relies
 * on the list sizes that are in place once ValidateData has run. CloudNodesOf visits the fields of
 * a player, lets the type of each pick a CloudForm overload, and files the result under the
 * field's node.
 */
#include "support/game/players.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/data/monster_data.h"
#include "game/garden/stages.h"
#include "game/player/player_fields.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

// The first monsters of each slot's stage.
std::vector<int> GardenSet() {
  std::vector<int> set;
  set.reserve(Constants::TOTAL_MONSTERS_IN_GARDEN);
  for (int slot = 0; slot < Constants::TOTAL_MONSTERS_IN_GARDEN; ++slot) {
    // Counting the row in the set so far keeps two slots of one stage from getting the same
    // monster. The found row is read at once, so every stage must have at least as many rows as it
    // has slots.
    set.push_back(std::ranges::find_if(MonsterData::Instance().Rows, [&](const auto& row) {
                    return row._Stage == Stages::OfSlot(slot) && std::ranges::count(set, row._Idx) == 0;
                  })->_Idx);
  }
  return set;
}

// The fallback for plain fields. The overloads below win for their exact types, as a function that
// is no template is preferred.
template <class T>
Json CloudForm(const T& field) {
  return field;
}

Json CloudForm(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// Monsters that equal the default are left out, and the others keep their index in the key: when
// just 0 and 2 differ, the map holds "m0" and "m2".
Json CloudForm(const std::vector<MonsterPlayerData>& monsters) {
  Json map = Json::object();
  for (size_t index = 0; index < monsters.size(); ++index) {
    if (monsters[index] != MonsterPlayerData()) map[fmt::format("m{}", index)] = monsters[index].ToDictionary();
  }
  return map;
}

// Keyed by id and not by position, so a later cooldown with the same id would replace an earlier
// one.
Json CloudForm(const std::vector<CooldownData>& cooldowns) {
  Json map = Json::object();
  for (const CooldownData& cooldown : cooldowns) {
    map[fmt::format("c{}", static_cast<int>(cooldown.id))] = cooldown.ToDictionaryForFirebase();
  }
  return map;
}

}  // namespace

PlayerData NewPlayer() {
  PlayerData player{.dataVersion = (EngineDriverOptions().start - std::chrono::hours(1)).UnixMilliseconds(),
                    .playerName = "Pip",
                    .daysLogin = 1};
  SaveManager::ValidateData(player);
  return player;
}

PlayerData VeteranPlayer(DateTime now) {
  PlayerData player = NewPlayer();
  player.dataVersion = (now - std::chrono::hours(1)).UnixMilliseconds();
  player.playerLevel = 6;
  player.totalExp = 38;
  player.gold = 500;
  player.diamonds = 100;
  player.prizeTokens = 5;
  player.catchTokens = 10;
  player.helpTokens = 5;
  player.superClaws = 2;
  player.ultraClaws = 1;
  player.masterClaws = 1;
  std::ranges::fill(player.shards, 2);

  // These writes go over existing elements and add none, so the lists must already hold five and
  // three entries.
  std::fill_n(player.monsters.begin(), 5, MonsterPlayerData{.lvl = 2, .exp = 1});
  std::ranges::copy(std::array{0, 1, 2}, player.monstersInHome.begin());
  player.monstersInGarden = player.monstersInGardenNext = GardenSet();
  for (size_t slot = 0; slot < player.monstersInGardenIds.size(); ++slot) {
    player.monstersInGardenIds[slot] = fmt::format("slot{}", slot);
    player.monstersInGardenNextIds[slot] = fmt::format("nextSlot{}", slot);
  }
  player.prizeMachinePrizes = {"10 reg:gold", "1 token:catch", "1 claw:super", "1 shard:blue", "2 reg:diamond"};

  // What each tutorial leaves behind.
  const DateTime yesterday = now - std::chrono::days(1);
  player.cooldowns = {{CooldownID::Feed, yesterday, 240},
                      {CooldownID::PrizeTokenRefill, yesterday, 420},
                      {CooldownID::MonsterAutoRespawn, now.Date(), DAILY_COOLDOWN}};
  player.activePowder = 1;
  player.machinesLevel[0] = 1;
  // 15 is 0b1111, the value at which visit_tutorials.cpp takes the alien garden for emptied.
  player.alienMons = 15;
  player.gotFreeClaws = true;
  return player;
}

Json CloudNodesOf(PlayerData player) {
  Json nodes;
  VisitFields(player, [&](const char* key, const auto& field, CloudNode node, auto...) {
    const Json value = CloudForm(field);
    // Null and empty lists or maps are skipped, but a zero or false is no empty Json and is
    // written.
    if (!value.empty()) nodes[std::string(NameOf(node))][key] = value;
  });
  return nodes;
}

}  // namespace yumblet
