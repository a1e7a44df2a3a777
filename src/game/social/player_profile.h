#pragma once

#include <string>
#include <string_view>

#include "game/core/constants.h"

namespace yumblet {

class CloudValue;

// What every player may see of another. The defaults stand for whatever the cloud lacks.
struct PlayerProfile {
  // From a player's node under "players". Numbers and the name are brought within their limits.
  static PlayerProfile Read(const CloudValue& node, std::string_view defaultName = Constants::DEFAULT_PLAYER_NAME);
  // The profile of the player on this device, as it stands in memory.
  static PlayerProfile Own();

  int playerLevel = 1;
  std::string playerName{Constants::DEFAULT_PLAYER_NAME};
  int totalExp = 0;
  // The linked social account, or empty.
  std::string fbId;
};

}  // namespace yumblet
