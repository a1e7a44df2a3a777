#include "game/social/player_profile.h"

#include "game/player/cloud_value.h"
#include "game/player/save_manager.h"

namespace yumblet {

PlayerProfile PlayerProfile::Read(const CloudValue& node, std::string_view defaultName) {
  return {.playerLevel = node["playerLevel"].Clamped(ValueRange::PlayerLevel()),
          .playerName = node["playerName"].Text().value_or(std::string(defaultName)),
          .totalExp = node["totalExp"].Clamped(ValueRange::Count()),
          .fbId = node["fbId"].Text().value_or("")};
}

PlayerProfile PlayerProfile::Own() {
  const PlayerData& player = SaveManager::playerData;
  return {player.playerLevel, player.playerName.value_or(""), player.totalExp, player.fbId.value_or("")};
}

}  // namespace yumblet
