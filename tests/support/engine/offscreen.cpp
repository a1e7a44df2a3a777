/*
 * Renders draw lists to bitmaps through an offscreen window, with the screen's size cut to whole
 * pixels.
 */
#include "support/engine/offscreen.h"

#include "engine/screen.h"

namespace yumblet {

Offscreen::Offscreen() : window_("Yumblet", DesktopWindow::Mode::Offscreen) {}

Bitmap Offscreen::Capture(const DrawList& list) {
  return renderer_.Capture(list, static_cast<int>(Screen::size.x), static_cast<int>(Screen::size.y));
}

}  // namespace yumblet
