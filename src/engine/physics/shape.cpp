/*
 * Builds collider shapes from boxes or a sprite's drawn outlines, maps them through transforms and
 * measures their bounds.
 */
#include "engine/physics/shape.h"

#include <algorithm>

#include "engine/assets/sprite.h"

namespace yumblet {

Shape Shape::Box(Vec2 size, Vec2 center) {
  const Rect box = Rect::Around(center, size);
  return Polygon({box.min, box.At({1, 0}), box.max, box.At({0, 1})});
}

std::vector<Shape> Shape::Of(const Sprite& sprite, std::string_view name) {
  std::vector<Shape> shapes;
  for (const SpriteShape& drawn : sprite.Shapes(name)) {
    shapes.push_back({drawn.points.size() == 1 ? Kind::Circle : Kind::Polygon, drawn.points, drawn.radius});
  }
  return shapes;
}

Shape Shape::Transformed(const Transform& transform) const {
  Shape moved = *this;
  for (Vec2& point : moved.points) point = transform * point;
  // A circle stays round under uneven scaling by taking the longer axis: scales of 2 and 3 turn
  // radius 1 into 3.
  moved.radius *= std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
  // A mirror would turn a chain's face to the other side.
  if (transform.Determinant() < 0) std::ranges::reverse(moved.points);
  return moved;
}

Rect Shape::Bounds() const {
  // Needs at least one point, as at(0) throws otherwise. A circle at (1, 1) of radius 2 spans -1
  // to 3.
  Rect bounds = Rect::Around(points.at(0), Vec2(2 * radius));
  for (const Vec2 point : points) bounds = bounds.Union({point, point});
  return bounds;
}

}  // namespace yumblet
