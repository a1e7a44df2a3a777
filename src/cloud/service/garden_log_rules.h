#pragma once

#include <string>

#include "cloud/service/access_rules.h"

namespace yumblet::cloud {

// The access rules for the garden log in a player's public-write node. An entry may arrive child by child, so each is
// judged as the whole update leaves it.
void CheckGardenLog(const std::string& userId, Draft& draft, DateTime now);

}  // namespace yumblet::cloud
