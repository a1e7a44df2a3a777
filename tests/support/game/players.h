#pragma once

#include "base/json.h"
#include "game/player/player_data.h"
#include "support/engine/engine_driver.h"

namespace yumblet {

// A player who has accepted the consent and done nothing else. The lists have their sizes.
PlayerData NewPlayer();

// A player past every tutorial, with a little of everything, five kinds of monster, three of them at home and hungry,
// and a garden that was respawned on the day of `now`. Boots into the home.
PlayerData VeteranPlayer(DateTime now = EngineDriverOptions().start);

// The state as the cloud keeps it: the name of each top node, with what the player has under it.
Json CloudNodesOf(PlayerData player);

}  // namespace yumblet
