#pragma once

#include <string>
#include <vector>

#include "game/ui/window.h"

namespace yumblet {

// The neighbours window.
class WSocial : public Window {
 public:
  // The leaderboard as it was last read.
  static inline std::vector<std::string> leadersCache;
};

}  // namespace yumblet
