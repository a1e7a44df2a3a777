#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace yumblet {

// In the world and on the screen alike, x runs right and y up. Angles are in degrees, anticlockwise.
using Vec2 = glm::vec2;

constexpr float Radians(float degrees) { return degrees * 0.017453292F; }
constexpr float Degrees(float radians) { return radians * 57.29578F; }

// The unit vector at that angle from the x axis.
Vec2 Heading(float degrees);
// The unit vector in the same direction, or zero for a vector too short to have one.
Vec2 Normalized(Vec2 vector);
// Whether two numbers differ by no more than rounding.
bool Approximately(float a, float b);

struct Rect {
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.F, center + size / 2.F}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.F; }
  // The point at these fractions of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;

  Vec2 min{0};
  Vec2 max{0};
};

// Takes points from one space into another: the axes and the origin of the first, as seen from the second.
struct Transform {
  // Scales, then rotates, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  // The transform that applies `inner` first.
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  // The smallest upright rectangle round the transformed one.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  // A transform that has been scaled to nothing has none; then every point maps to the origin.
  Transform Inverse() const;

  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};
};

}  // namespace yumblet
