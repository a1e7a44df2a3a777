/*
 * Turns SDL's events into calls on Input: the left mouse button becomes a finger, at positions
 * that the window converts, and key presses become back, edit keys or pasted text. The characters
 * that a keystroke spells arrive apart from the key itself, as SDL_TEXTINPUT, which SDL sends only
 * while its text input is on. SyncTextInput makes that follow Input::IsTyping, so it has to be
 * called again whenever the answer may have changed.
 */
#include "engine/desktop/desktop_input.h"

#include <SDL.h>

#include "engine/desktop/clipboard.h"
#include "engine/desktop/desktop_window.h"
#include "engine/input/input.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void FeedKeyDown(const SDL_KeyboardEvent& event) {
  // A held key repeats, and without this check one long press of Esc would go back many times.
  if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) Input::FeedBack();
  if (IsPaste(event.keysym) && Input::IsTyping()) Input::FeedText(Clipboard::Read());
  // Repeats do pass here, so a held Backspace is fed again and again.
  for (const auto& [code, key] : kEditKeys) {
    if (code == event.keysym.sym) Input::FeedKey(key);
  }
}

// A touch cannot begin on the bars, but it may go on over them and beyond the window.
void FeedButton(const SDL_MouseButtonEvent& event, const DesktopWindow& window) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = window.ToScreen(event.x, event.y);
  if (event.state == SDL_RELEASED) {
    Input::FeedFingerUp(position);
  } else if (Rect{Vec2(0), Screen::size}.Contains(position)) {
    Input::FeedFingerDown(position);
  }
}

}  // namespace

void FeedDesktopInput(const SDL_Event& event, const DesktopWindow& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
    case SDL_MOUSEMOTION: return Input::FeedFingerMove(window.ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(window.ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN: return FeedKeyDown(event.key);
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    default: return;
  }
}

void SyncTextInput() {
  // Called in every frame, but SDL hears only of a change.
  if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
  Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace yumblet
