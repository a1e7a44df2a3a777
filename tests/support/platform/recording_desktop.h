#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/desktop.h"

namespace yumblet::platform {

// Notes what the desktop is asked to do, and does none of it.
class RecordingDesktop : public Desktop {
 public:
  Task<> OpenLink(const std::string& address) override {
    openedLinks.push_back(address);
    return canOpenLinks ? SucceededTask() : FailedTask({.message = "xdg-open failed with status 3."});
  }

  bool CopyText(const std::string& text) override {
    clipboard = text;
    return true;
  }

  void ShowNotification(const std::string& title, const std::string& text) override {
    notifications.emplace_back(title, text);
  }

  // As on a desktop with no browser or mail program, when false.
  bool canOpenLinks = true;
  std::vector<std::string> openedLinks;
  std::string clipboard;
  // Titles and texts.
  std::vector<std::pair<std::string, std::string>> notifications;
};

}  // namespace yumblet::platform
