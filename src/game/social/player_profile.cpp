/*
 * Turns either a cloud node or the save data in memory into a profile; only the cloud's numbers
 * and name are brought within limits, while the player's own are copied unchanged.
 */
#include "game/social/player_profile.h"

#include "base/utf8.h"
#include "game/player/cloud_value.h"
#include "game/player/save_manager.h"
#include "game/ui/settings/w_change_name.h"

namespace yumblet {
namespace {

// A name longer than the game lets anybody choose would push a notice's button off the screen.
std::string CutToNameLength(std::string name) {
  int count = 0;
  for (size_t at = 0; at < name.size(); ++at) {
    // Counts characters, not bytes, and cuts just before the first one past the limit, so no
    // multi-byte character is split. With a limit of 3, "añbc" (5 bytes) is cut at byte 4 and
    // gives "añb".
    if (StartsCharacter(name[at]) && ++count > WChangeName::kMaxNameLength) return name.substr(0, at);
  }
  return name;
}

}  // namespace

PlayerProfile PlayerProfile::Read(const CloudValue& node, std::string_view defaultName) {
  return {.playerLevel = node["playerLevel"].Clamped(ValueRange::PlayerLevel()),
          .playerName = CutToNameLength(node["playerName"].Text().value_or(std::string(defaultName))),
          .totalExp = node["totalExp"].Clamped(ValueRange::Count()),
          .fbId = node["fbId"].Text().value_or("")};
}

PlayerProfile PlayerProfile::Own() {
  const PlayerData& player = SaveManager::playerData;
  return {player.playerLevel, player.playerName.value_or(""), player.totalExp, player.fbId.value_or("")};
}

}  // namespace yumblet
