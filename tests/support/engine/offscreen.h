#pragma once

#include "engine/assets/texture.h"
#include "engine/desktop/desktop_window.h"
#include "engine/render/renderer.h"

namespace yumblet {

// The real renderer, without a display.
class Offscreen {
 public:
  Offscreen();

  // At the screen's size.
  Bitmap Capture(const DrawList& list);

 private:
  DesktopWindow window_;
  Renderer renderer_;
};

}  // namespace yumblet
