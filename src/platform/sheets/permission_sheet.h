#pragma once

#include <functional>

#include "engine/assets/sprite.h"

namespace yumblet::platform {

// Asks whether the game may see the player's friends. Calls back once; backing out is a refusal.
void OpenPermissionSheet(const Sprite& avatar, std::function<void(bool isAllowed)> onClosed);

}  // namespace yumblet::platform
