/*
 * Works out directions, tolerant comparison and the less simple parts of 2D transforms.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace yumblet {

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : Vec2(0);
}

// The tolerance grows with the larger number, but is at least 1e-6: near 1000 it is about 0.001.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6F * std::max({1.F, std::abs(a), std::abs(b)}); }

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Heading(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The extents of both axes add up: a rectangle of 2 by 1, turned by 90 degrees, gets bounds of 1
  // by 2.
  return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Transform Transform::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12F) return {Vec2(0), Vec2(0), Vec2(0)};
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Comes last because Direction needs the inverted axes.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace yumblet
