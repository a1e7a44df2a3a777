#pragma once

#include <functional>
#include <optional>

#include "engine/assets/texture.h"
#include "engine/geometry.h"
#include "engine/text/distance_field.h"

namespace yumblet {

// A texture that fills up with glyphs, row by row. A glyph is not drawn until a renderer asks for the pixels, so a run
// without a window never pays for it.
class GlyphPage : public Texture {
 public:
  // Books room for the picture that `draw` will give and tells where, from 0 to 1; or nothing when the page is full.
  std::optional<Rect> Reserve(int width, int height, std::function<GreyImage()> draw);

  Bitmap Pixels(Detail detail) override;

 private:
  struct Booking {
    int x;
    int y;
    std::function<GreyImage()> draw;
  };

  GreyImage image_;
  std::vector<Booking> undrawn_;
  int rowTop_ = 0;
  int rowWidth_ = 0;
  int rowHeight_ = 0;
};

}  // namespace yumblet
