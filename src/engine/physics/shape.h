#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace yumblet {

class Sprite;

// One piece of a collider, in its node's space.
struct Shape {
  enum class Kind { Circle, Polygon, Chain };

  static Shape Circle(float radius, Vec2 center = Vec2(0)) { return {Kind::Circle, {center}, radius}; }
  static Shape Box(Vec2 size, Vec2 center = Vec2(0));
  // Convex, of three to eight points.
  static Shape Polygon(std::vector<Vec2> points) { return {Kind::Polygon, std::move(points)}; }
  // A smooth wall that faces to the right of its direction, and lets things through from behind.
  static Shape Chain(std::vector<Vec2> points) { return {Kind::Chain, std::move(points)}; }

  // The circles and polygons of that name that were drawn with the picture.
  static std::vector<Shape> Of(const Sprite& sprite, std::string_view name = "collider");

  Shape Transformed(const Transform& transform) const;
  Rect Bounds() const;

  Kind kind = Kind::Circle;
  std::vector<Vec2> points;
  float radius = 0;
};

}  // namespace yumblet
