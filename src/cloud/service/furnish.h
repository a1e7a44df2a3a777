#pragma once

#include <optional>
#include <string>

#include "cloud/store/store.h"

namespace yumblet::cloud {

// Gives a new cloud what it holds from the start: the newest version text and the built-in neighbour. A version that
// is given also replaces the one there is; otherwise a new cloud takes this program's own.
void Furnish(Store& store, const std::optional<std::string>& newestVersion = {});

}  // namespace yumblet::cloud
