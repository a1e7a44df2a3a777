#pragma once

#include <vector>

#include "platform/store.h"

namespace yumblet::platform {

// Every product of the game's own store.
const std::vector<Product>& Catalogue();

}  // namespace yumblet::platform
