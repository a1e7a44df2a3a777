#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace yumblet {

// A picture in the world, with its pivot on the node and a hundred of its units to the world unit.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

  // The upright rectangle that it covers in the world.
  Rect Bounds() const;

  void Draw(DrawList& list, const Brush& brush, const Rect& rect) override;
  std::optional<Rect> Extent(const Rect& rect) const override;

  Sprite sprite;
  // These mirror the picture about its pivot.
  bool flipX = false;
  bool flipY = false;
  bool isGrey = false;

 private:
  Rect Unflipped() const;
  Transform Flip() const;
};

}  // namespace yumblet
