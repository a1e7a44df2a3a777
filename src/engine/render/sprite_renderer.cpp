/*
 * Draws a sprite as one quad placed about its pivot, and measures it with the same flip and
 * rectangle.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace yumblet {

Rect SpriteRenderer::Unflipped() const {
  // A sprite of 200 by 100 with its pivot at (0.5, 0) runs from -1 to 1 across and from 0 to 1 in
  // height.
  const Vec2 size = sprite->size / kUnitsPerWorldUnit;
  return {-size * sprite->pivot, size * (1.F - sprite->pivot)};
}

Transform SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }

Rect SpriteRenderer::Bounds() const { return (GetNode().WorldTransform() * Flip()).Bounds(Unflipped()); }

std::optional<Rect> SpriteRenderer::Extent(const Rect& /*rect*/) const { return Flip().Bounds(Unflipped()); }

void SpriteRenderer::Draw(DrawList& list, const Brush& brush, const Rect& /*rect*/) {
  list.AddQuad({brush.transform * Flip(), brush.tint, brush.clip, brush.isGrey || isGrey}, sprite->texture, Unflipped(),
               sprite->uv);
}

}  // namespace yumblet
