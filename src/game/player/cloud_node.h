#pragma once

#include "cloud/layout.h"
#include "game/core/enum_names.h"

namespace yumblet {

// The top nodes of the cloud that hold a player's state, each under the player's cloud user id. Their names are
// their keys.
enum class CloudNode { Players, Private, PublicRead };
constexpr auto EnumNames(CloudNode) { return Names(cloud::kPlayers, cloud::kPlayerPrivate, cloud::kPlayerPublicRead); }

// The top node of what any player may write to another: catches in the garden log, and neighbour requests.
inline constexpr std::string_view kPublicWriteKey = cloud::kPlayerPublicWrite;

}  // namespace yumblet
