#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/desktop.h"

namespace yumblet::platform {

// Notes what the desktop is asked to do, and does none of it.
class RecordingDesktop : public Desktop {
 public:
  void OpenLink(const std::string& address) override { openedLinks.push_back(address); }

  bool CopyText(const std::string& text) override {
    clipboard = text;
    return true;
  }

  void ShowNotification(const std::string& title, const std::string& text) override {
    notifications.emplace_back(title, text);
  }

  std::vector<std::string> openedLinks;
  std::string clipboard;
  // Titles and texts.
  std::vector<std::pair<std::string, std::string>> notifications;
};

}  // namespace yumblet::platform
