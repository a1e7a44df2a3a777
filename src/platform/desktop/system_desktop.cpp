#include "platform/desktop/system_desktop.h"

#include "engine/desktop/clipboard.h"

namespace yumblet::platform {

void SystemDesktop::OpenLink(const std::string& address) { children_.Start({"xdg-open", address}); }

bool SystemDesktop::CopyText(const std::string& text) { return Clipboard::Write(text); }

void SystemDesktop::ShowNotification(const std::string& title, const std::string& text) {
  children_.Start({"notify-send", "--app-name=Yumblet", "--", title, text});
}

}  // namespace yumblet::platform
