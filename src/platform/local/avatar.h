#pragma once

#include <string_view>

#include "engine/assets/texture.h"

namespace yumblet::platform {

// A square picture of a little creature. The account's id decides its looks, so every device draws the same one.
Bitmap DrawAvatar(std::string_view userId);

}  // namespace yumblet::platform
