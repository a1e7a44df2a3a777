#pragma once

#include <string>

#include "game/social/player_profile.h"

namespace yumblet {

// The player in one row of the neighbours window.
struct NeighbourData : PlayerProfile {
  // The cloud user id.
  std::string firebaseId;
};

// The kind of a row, which is also its tab.
enum class PlayerIdType { Neighbors, Requests, FbFriends, Leaderboards };

}  // namespace yumblet
