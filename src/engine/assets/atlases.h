#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"

namespace yumblet::Atlases {

// Reads an atlas's pages on another thread, at the detail that the screen's size calls for now, so that its first use
// does not stall a frame. An unknown name logs an error.
AnyTask Preload(std::string_view atlas);

// While this is off, Preload is done at once and reads nothing: a run without a window then takes the same frames
// every time, and reads a page only if it draws it.
void SetPreloading(bool isOn);

// In alphabetical order.
std::vector<std::string> SpriteNames(std::string_view atlas);

}  // namespace yumblet::Atlases
