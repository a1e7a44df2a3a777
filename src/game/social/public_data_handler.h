#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/task.h"
#include "engine/scene/component.h"

namespace yumblet {

struct PlayerProfile {
  int playerLevel = 1;
  std::string playerName;
  int totalExp = 0;
  std::string fbId;
};

// What the game knows of other players, and its listeners for what they write. It lives on the hub for the whole
// process.
class PublicDataHandler : public Component {
 public:
  // For every boot.
  void Init();
  std::vector<AnyTask> InitNeighboursData() { return {}; }
  void InitRequestsData() {}
  AnyTask InitGardenLog() { return {}; }

  void ListenDynamicLinks() {}
  void UnlistenDynamicLinks() {}
  void UnlistenAll() {}

  int GetGardenLogNotifCount() const { return 0; }

  // By cloud user id, the player's own included.
  std::map<std::string, PlayerProfile> playerProfiles;
  int lastRequestsDataFetchedLen = 0;
};

}  // namespace yumblet
