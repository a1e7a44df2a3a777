#pragma once

#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

class TextField;

// Takes a promo code. The game knows none, so every code is invalid.
class WRedeemCode : public Window {
 public:
  void OnWindowActivated() override;
  void OnButtonClick(std::string_view btnName);

  Ref<TextField> codeInput;
};

void BuildRedeemCodeWindow(Node& root, WRedeemCode& window);

}  // namespace yumblet
