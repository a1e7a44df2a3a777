#pragma once

#include <filesystem>

#include "platform/services.h"

namespace yumblet {

// The whole game, on a running engine. Making it registers every scene and template, creates the hub and loads the boot
// scene. A process makes one, and the services must outlive the engine.
class Game {
 public:
  Game(const platform::Services& services, const std::filesystem::path& saveFolder);
};

}  // namespace yumblet
