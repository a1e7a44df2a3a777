/*
 * Opens the game's window with its OpenGL context and relates three measures of it: the desktop's
 * window coordinates, the pixels of the drawable, and the letterboxed part that the game fills.
 * The constructor starts video, then the window, then the context, as each needs the one before,
 * and the members are destroyed in reverse. Sizes are asked of SDL at every use rather than kept,
 * so a resize needs no handling here.
 */
#include "engine/desktop/desktop_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#if __has_feature(address_sanitizer)
// Mesa loses a few kilobytes. The leak checker can tell those from ours only if the driver is still loaded at the end.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:_mesa.so\nleak:libglapi.so\nleak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace yumblet {
namespace {

constexpr float kWidestAspect = 3.F / 4;
constexpr float kNarrowestAspect = 9.F / 21;
// A new window is a whole number of these, and takes at most this share of the display.
constexpr glm::ivec2 kShape{9, 16};
constexpr float kShareOfDisplay = 0.9F;
constexpr glm::ivec2 kSmallest = kShape * 24;

// An empty variable counts as unset.
bool IsSet(const char* variable) {
  const char* const value = SDL_getenv(variable);
  return value && *value;
}

glm::ivec2 StartingSize() {
  SDL_Rect display{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &display);
  // Nine tenths of 1280 by 720 are 1152 by 648, which hold 9 across 128 times and 16 down 40
  // times. The smaller count wins, for a window of 360 by 640.
  const glm::ivec2 times = glm::ivec2(Vec2(display.w, display.h) * kShareOfDisplay) / kShape;
  return glm::max(kShape * std::min(times.x, times.y), kSmallest);
}

SDL_Window* Open(const std::string& title, DesktopWindow::Mode mode) {
  const bool isShown = mode == DesktopWindow::Mode::OnDisplay;
  const glm::ivec2 size = isShown ? StartingSize() : kSmallest;
  const Uint32 flags = isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          flags | SDL_WINDOW_OPENGL);
}

}  // namespace

Rect LetterboxedViewport(Vec2 windowPixels) {
  // The greatest width for this height, and the greatest height for this width. A window of 1600
  // by 900 allows a width of 675, so the game gets 675 by 900 with its left edge at 462.
  const Vec2 largest(windowPixels.y * kWidestAspect, windowPixels.x / kNarrowestAspect);
  const Vec2 size = glm::max(glm::min(windowPixels, glm::floor(largest)), 1.F);
  const Vec2 corner = glm::floor((windowPixels - size) / 2.F);
  return {corner, corner + size};
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
DesktopWindow::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
  }
}

DesktopWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

DesktopWindow::DesktopWindow(const std::string& title, Mode mode)
    : video_(mode),
      window_(Open(title, mode), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  // Without a window the context is null too, so one check covers both failures.
  if (!context_) throw std::runtime_error(fmt::format("Cannot open a window with OpenGL ({})", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kSmallest.x, kSmallest.y);
  SDL_GL_SetSwapInterval(1);
  SDL_DisableScreenSaver();
}

Vec2 DesktopWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

Vec2 DesktopWindow::ToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // The desktop counts y down from the top, so it is flipped, and the half aims at the middle of a
  // point. The scale matters on a dense display: with twice as many pixels as points, x = 10
  // becomes pixel position 21, before the viewport's corner is taken off.
  return (Vec2(x, size.y - 1 - y) + 0.5F) * PixelSize() / Vec2(size) - Viewport().min;
}

void DesktopWindow::SetIcon(Bitmap icon) {
  // The surface borrows the bitmap's pixels instead of copying them, so `icon` has to outlive it.
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                  icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace yumblet
