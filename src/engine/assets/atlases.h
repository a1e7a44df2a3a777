#pragma once

#include <string_view>

#include "base/task.h"

namespace yumblet::Atlases {

// Reads an atlas's pages on another thread, so that its first use does not stall a frame.
AnyTask Preload(std::string_view atlas);

}  // namespace yumblet::Atlases
