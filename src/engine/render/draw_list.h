#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace yumblet {

// How a graphic's own space reaches the screen.
struct Brush {
  // To screen pixels, from the bottom left corner.
  Transform transform;
  // Multiplies every colour drawn.
  Color tint;
  // Nothing is drawn outside this rectangle of the screen.
  Rect clip;
  bool isGrey = false;
};

// A corner of a textured shape, in the graphic's own space.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// One frame's triangles, back to front, gathered into as few draw calls as their overlaps allow.
class DrawList {
 public:
  void Clear(Color background);

  // Stretches the `uv` part of the texture, whose `min` is its top left corner, over the rectangle.
  void AddQuad(const Brush& brush, const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv);
  void AddConvex(const Brush& brush, const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners);
  // A slanted band of light over the opaque pixels of a sprite; it crosses the rectangle as `phase` goes from 0 to 1.
  void AddShine(const Brush& brush, const Sprite& sprite, const Rect& rect, float phase);

  int DrawCallCount() const;
};

}  // namespace yumblet
