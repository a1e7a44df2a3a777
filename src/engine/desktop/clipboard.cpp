/*
 * Copies and pastes through SDL while its video subsystem runs, and through a string of the
 * process otherwise.
 */
#include "engine/desktop/clipboard.h"

#include <SDL.h>

#include <memory>

#include "base/log.h"

namespace yumblet::Clipboard {
namespace {

std::string windowless;

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Read() {
  if (!HasWindow()) return windowless;
  // SDL hands over ownership of the text, so SDL_free has to release it once the result is copied.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

bool Write(const std::string& text) {
  windowless = text;
  if (!HasWindow() || SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning("Cannot copy: {}", SDL_GetError());
  return false;
}

}  // namespace yumblet::Clipboard
