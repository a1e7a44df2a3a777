/*
 * Builds the JSON object that the save queue sends for a monster.
 */
#include "game/player/monster_player_data.h"

#include <nlohmann/json.hpp>

namespace yumblet {

Json MonsterPlayerData::ToDictionary() const { return {{"lvl", lvl}, {"exp", exp}}; }

}  // namespace yumblet
