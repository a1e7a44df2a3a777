#pragma once

#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/geometry.h"

struct SDL_Window;

namespace yumblet {

// The part of a window of that many pixels which the game fills: all of it, unless that would be wider than 3:4 or
// narrower than any phone.
Rect LetterboxedViewport(Vec2 windowPixels);

// A window with an OpenGL context, which is current while the window lives. One exists at a time.
class DesktopWindow {
 public:
  enum class Mode {
    OnDisplay,
    // Needs no display, and serves only for capturing pictures.
    Offscreen,
  };

  // Throws std::runtime_error, with one line for the player, when it cannot be opened.
  DesktopWindow(const std::string& title, Mode mode);

  // In pixels from the window's bottom left corner.
  Rect Viewport() const { return LetterboxedViewport(PixelSize()); }
  // From the desktop's coordinates in the window to the game's screen.
  Vec2 ToScreen(int x, int y) const;

  void SetIcon(Bitmap icon);
  void Present();

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Vec2 PixelSize() const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace yumblet
