#pragma once

#include <optional>
#include <string>

#include "base/task.h"

// The cloud's record of which player has linked which social account.
namespace yumblet::SocialIds {

// Throws for an id that is not one key.
std::string PathOf(const std::string& fbId);
// The player's cloud user id, if there is a valid one. The task ends on any thread.
Task<std::optional<std::string>> FindPlayer(const std::string& fbId);

}  // namespace yumblet::SocialIds
