#pragma once

#include "platform/desktop/desktop.h"

namespace yumblet::platform {

// The real desktop, through xdg-open, notify-send and the window's clipboard.
class SystemDesktop : public Desktop {
 public:
  void OpenLink(const std::string& address) override;
  bool CopyText(const std::string& text) override;
  void ShowNotification(const std::string& title, const std::string& text) override;
};

}  // namespace yumblet::platform
