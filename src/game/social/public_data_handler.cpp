#include "game/social/public_data_handler.h"

#include "game/core/core.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_manager.h"

namespace yumblet {

void PublicDataHandler::Init() {
  const PlayerData& player = SaveManager::playerData;
  playerProfiles = {{Core::Instance().firebaseManager->UserId(),
                     {player.playerLevel, player.playerName.value_or(""), player.totalExp, player.fbId.value_or("")}}};
}

void FirebaseManager::VisitHome(const std::string& /*playerId*/) {}

}  // namespace yumblet
