#include "platform/desktop/system_desktop.h"

#include "engine/desktop/clipboard.h"

namespace yumblet::platform {

Task<> SystemDesktop::OpenLink(const std::string& address) { return children_.Start({"xdg-open", address}); }

bool SystemDesktop::CopyText(const std::string& text) { return Clipboard::Write(text); }

void SystemDesktop::ShowNotification(const std::string& title, const std::string& text) {
  // A reminder that cannot be shown has only its warning in the log.
  children_.Start({"notify-send", "--app-name=Yumblet", "--", title, text});
}

}  // namespace yumblet::platform
