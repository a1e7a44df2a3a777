#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/scene/component.h"

namespace yumblet {

class DrawList;
struct Brush;

// A component that draws. Under a canvas, graphics are drawn in the order of the tree. In the world they are drawn by
// `sortingOrder`, lowest first, and in the order of the tree where that is equal.
class Graphic : public Component {
 public:
  static constexpr Role kRole = Role::Graphic;

  Graphic() : Component(kRole) {}

  // `rect` is the node's rectangle. The brush is already tinted with `color`.
  virtual void Draw(DrawList& list, const Brush& brush, const Rect& rect) = 0;

  // The size that a layout should give it when it may be at most this wide.
  virtual Vec2 PreferredSize(float /*maxWidth*/) { return Vec2(0); }

  // A rectangle that holds all that Draw may draw, so that it can be skipped when out of sight; none if unknown.
  virtual std::optional<Rect> Extent(const Rect& rect) const {
    const Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return Rect::Around(rect.Center(), size * 3.F);
  }

  Color color;
  int sortingOrder = 0;
  // Under a canvas: whether a touch inside the node's rectangle stops here.
  bool raycastTarget = false;
};

}  // namespace yumblet
