#pragma once

#include <functional>
#include <optional>

#include "cloud/social_accounts.h"

namespace yumblet::platform {

// Lets the player enter an account or make one, and stays open until that has worked. Calls back once, with nothing if
// the player backs out.
void OpenLoginSheet(cloud::SocialAccounts& accounts,
                    std::function<void(const std::optional<cloud::SocialLogin>&)> onClosed);

}  // namespace yumblet::platform
