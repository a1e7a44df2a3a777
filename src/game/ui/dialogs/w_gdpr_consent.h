#pragma once

#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

// Asks a new player to accept the privacy policy. The boot waits for it.
class WGDPRConsent : public Window {
 public:
  // For the life of the process; it is never saved.
  static inline bool gdprConsentAccepted = false;

  void OnButtonClick(std::string_view btnName);
};

void BuildConsentWindow(Node& root, WGDPRConsent& window);

}  // namespace yumblet
