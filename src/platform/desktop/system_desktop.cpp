#include "platform/desktop/system_desktop.h"

#include <SDL.h>

#include "base/log.h"

namespace yumblet::platform {

void SystemDesktop::OpenLink(const std::string& address) { children_.Start({"xdg-open", address}); }

bool SystemDesktop::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning("Nothing can be copied: {}", SDL_GetError());
  return false;
}

void SystemDesktop::ShowNotification(const std::string& title, const std::string& text) {
  children_.Start({"notify-send", "--app-name=Yumblet", "--", title, text});
}

}  // namespace yumblet::platform
