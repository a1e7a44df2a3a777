#pragma once

#include <string>

namespace yumblet {

class PublicDataHandler;

namespace social {

// Loads another player's garden or home behind the curtain, with the handler's routine reading what that player shows
// to visitors. Does nothing while another scene is on its way in.
void StartGardenVisit(PublicDataHandler& handler, const std::string& playerId);
void StartHomeVisit(PublicDataHandler& handler, const std::string& playerId);

}  // namespace social
}  // namespace yumblet
