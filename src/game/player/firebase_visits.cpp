/*
 * Hands both kinds of visit on to the social functions, dereferencing publicDataHandler, which
 * must therefore be set before either call.
 */
#include "game/player/firebase_manager.h"
#include "game/social/public_data_handler.h"
#include "game/social/visits.h"

namespace yumblet {

void FirebaseManager::VisitGarden(const std::string& playerId) {
  social::StartGardenVisit(*publicDataHandler, playerId);
}

void FirebaseManager::VisitHome(const std::string& playerId) { social::StartHomeVisit(*publicDataHandler, playerId); }

}  // namespace yumblet
