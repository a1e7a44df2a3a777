#pragma once

#include "platform/desktop/child_processes.h"
#include "platform/desktop/desktop.h"

namespace yumblet::platform {

// The real desktop, through xdg-open, notify-send and the window's clipboard.
class SystemDesktop : public Desktop {
 public:
  Task<> OpenLink(const std::string& address) override;
  bool CopyText(const std::string& text) override;
  void ShowNotification(const std::string& title, const std::string& text) override;
  void Poll() override { children_.Reap(); }

 private:
  ChildProcesses children_;
};

}  // namespace yumblet::platform
