#pragma once

#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

// Offers gems for linking a social account.
class WConnectFB : public Window {
 public:
  void OnButtonClick(std::string_view btnName);
};

void BuildConnectWindow(Node& root, WConnectFB& window);

}  // namespace yumblet
