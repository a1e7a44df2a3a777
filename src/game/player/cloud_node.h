#pragma once

#include "game/core/enum_names.h"

namespace yumblet {

// The top nodes of the cloud that hold a player's state, each under the player's cloud user id. Their names are
// their keys.
enum class CloudNode { Players, Private, PublicRead };
constexpr auto EnumNames(CloudNode) { return Names("players", "player_private", "player_public_read"); }

// The top node of what any player may write to another: catches in the garden log, and neighbour requests.
inline constexpr std::string_view kPublicWriteKey = "player_public_write";

}  // namespace yumblet
