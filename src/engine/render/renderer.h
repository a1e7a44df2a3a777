#pragma once

#include <memory>

#include "engine/assets/texture.h"
#include "engine/geometry.h"

namespace yumblet {

class DrawList;

// Rasterises draw lists with OpenGL. The context that is current at its birth must stay so for all its life.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Builds the GPU programs now, rather than for the first batch that needs each. Throws when the driver is not up to
  // them, as Render does if they are not yet built.
  void Prepare();
  // Draws into that rectangle of the window's pixels, and fills the rest of the window with bars.
  void Render(const DrawList& list, const Rect& viewport);
  // Draws into a picture of that size instead.
  Bitmap Capture(const DrawList& list, int width, int height);

 private:
  struct Device;

  std::unique_ptr<Device> device_;
};

}  // namespace yumblet
