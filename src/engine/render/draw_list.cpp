/*
 * Turns graphics into clipped screen triangles, grouped into batches to be drawn in order. Each
 * Add method works out its bounds and calls Place, which rejects what is unseen, picks a batch
 * through BatchFor and books the visible rectangle there. The corners then go to Append, which
 * clips them and splits them into triangles. Later shapes are tested against the booked
 * rectangles, so the order of the Add calls decides what lies on top. Clear starts the next frame.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace yumblet {
namespace {

using Bytes = std::array<uint8_t, 4>;
using Quad = std::array<ScreenVertex, 4>;

// The shine's band, in fractions of the rectangle's longer side, and how far it leans per unit of height.
constexpr float kShineHalfWidth = 0.22F;
constexpr float kShineSlant = 0.45F;
constexpr float kShineOpacity = 0.65F;

Bytes ToBytes(const Color& color) {
  // Clamps to 0 to 1 first, as converting an out-of-range float to a byte is undefined. The
  // fraction is cut off, so 0.5 becomes 127.
  const auto byte = [](float channel) { return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.F) * 255 : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Greyed(const Color& color) {
  const float grey = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
  return {grey, grey, grey, color.a};
}

// Anticlockwise from the bottom left corner.
Quad ToScreen(const Transform& transform, const Rect& rect, const Rect& uv, const Color& color, float effect) {
  const Bytes bytes = ToBytes(color);
  // Screen y grows upwards but uv y grows downwards, so the bottom corners take uv.max.y.
  return {{{transform * rect.min, {uv.min.x, uv.max.y}, bytes, effect},
           {transform * Vec2(rect.max.x, rect.min.y), uv.max, bytes, effect},
           {transform * rect.max, {uv.max.x, uv.min.y}, bytes, effect},
           {transform * Vec2(rect.min.x, rect.max.y), uv.min, bytes, effect}}};
}

ScreenVertex Between(const ScreenVertex& from, const ScreenVertex& to, float fraction) {
  ScreenVertex between{glm::mix(from.position, to.position, fraction), glm::mix(from.uv, to.uv, fraction), from.color,
                       from.effect + (to.effect - from.effect) * fraction};
  for (size_t channel = 0; channel < between.color.size(); ++channel) {
    // The difference is an int and may be negative: from 200 to 100 at 0.25 adds -25 and gives
    // 175.
    between.color[channel] += static_cast<int>(static_cast<float>(to.color[channel] - from.color[channel]) * fraction);
  }
  return between;
}

// Keeps the part of a convex polygon that lies on one side (1 or -1) of a limit along an axis.
void Cut(std::span<const ScreenVertex> polygon, int axis, float limit, float side, std::vector<ScreenVertex>& kept) {
  // The result is cleared before the polygon is read, so the two must not share storage.
  kept.clear();
  for (size_t index = 0; index < polygon.size(); ++index) {
    const ScreenVertex& from = polygon[index];
    const ScreenVertex& to = polygon[(index + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // An edge that crosses the limit gains a corner there. With limit 10 and side 1, going from 6
    // to 12 gives depths -4 and 2, a fraction of 2/3 and so a corner at 10. A corner exactly on
    // the limit has depth 0 and is kept once, without a crossing.
    if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

bool Covers(const Batch& batch, const Rect& bounds) {
  // The joint bounds may span gaps between shapes, so an overlap with them is confirmed shape by
  // shape.
  return batch.bounds.Overlaps(bounds) &&
         std::ranges::any_of(batch.shapes, [&bounds](const Rect& shape) { return shape.Overlaps(bounds); });
}

}  // namespace

void DrawList::Clear(Color background) {
  background_ = background;
  for (Batch& batch : batches_) {
    // Otherwise batches kept only for their memory would hold on to their textures.
    batch.texture.reset();
    batch.triangles.clear();
    batch.shapes.clear();
  }
  batchCount_ = 0;
}

void DrawList::AddQuad(const Brush& brush, const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv) {
  if (Batch* const batch = Place(brush, texture, Shading::Picture, brush.transform.Bounds(rect))) {
    Append(*batch, ToScreen(brush.transform, rect, uv, brush.tint, brush.isGrey ? 1 : 0), brush.clip);
  }
}

void DrawList::AddConvex(const Brush& brush, const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  corners_.clear();
  Rect bounds = Rect::Around(brush.transform * corners.front().position, Vec2(0));
  for (const Vertex& corner : corners) {
    const Vec2 position = brush.transform * corner.position;
    corners_.push_back({position, corner.uv, ToBytes(corner.color * brush.tint), brush.isGrey ? 1.F : 0.F});
    bounds = bounds.Union({position, position});
  }
  if (Batch* const batch = Place(brush, texture, Shading::Picture, bounds)) Append(*batch, corners_, brush.clip);
}

void DrawList::AddShine(const Brush& brush, const Sprite& sprite, const Rect& rect, float phase) {
  Batch* const batch = Place(brush, sprite->texture, Shading::Shine, brush.transform.Bounds(rect));
  if (!batch) return;
  const Vec2 size = glm::abs(rect.Size());
  const float halfWidth = std::max(size.x, size.y) * kShineHalfWidth;
  const float lean = size.y * kShineSlant;
  // The band starts and ends just outside the rectangle. At 100 by 100 the half width is 22 and
  // the lean 45, so the middle runs from -22 to 167, while the corners lie between 0 and 145.
  const float middle = glm::mix(-halfWidth, size.x + lean + halfWidth, phase);
  // In the corner order of ToScreen. The bottom corners are further along by the lean, which tilts
  // the band to the right at its top.
  const std::array<float, 4> along{lean, size.x + lean, size.x, 0};

  Quad quad = ToScreen(brush.transform, rect, sprite->uv, kWhite.WithAlpha(brush.tint.a * kShineOpacity), 0);
  for (size_t corner = 0; corner < quad.size(); ++corner) quad[corner].effect = (along[corner] - middle) / halfWidth;
  Append(*batch, quad, brush.clip);
}

void DrawList::AddGlyphs(const Brush& brush, const std::shared_ptr<Texture>& page, std::span<const GlyphQuad> glyphs) {
  if (glyphs.empty()) return;
  Rect bounds = glyphs.front().rect;
  for (const GlyphQuad& glyph : glyphs) bounds = bounds.Union(glyph.rect);
  // The whole run is booked as one shape, which keeps its glyphs in one batch and in the order
  // given.
  Batch* const batch = Place(brush, page, Shading::Glyph, brush.transform.Bounds(bounds));
  if (!batch) return;
  for (const GlyphQuad& glyph : glyphs) {
    const Color color = glyph.color * brush.tint;
    // A glyph's effect carries its outline, so the grey goes into the colour here rather than
    // through effect as for pictures.
    const Color shown = brush.isGrey ? Greyed(color) : color;
    Append(*batch, ToScreen(brush.transform, glyph.rect, glyph.uv, shown, glyph.outline), brush.clip);
  }
}

// Books a shape into its batch, or gives null when nothing of it would be seen.
Batch* DrawList::Place(const Brush& brush, const std::shared_ptr<Texture>& texture, Shading shading,
                       const Rect& bounds) {
  const Rect seen = bounds.Intersection(brush.clip);
  const bool hasArea = seen.min.x < seen.max.x && seen.min.y < seen.max.y;
  if (!texture || !hasArea || brush.tint.a <= 0) return nullptr;
  Batch& batch = BatchFor(texture, shading, seen);
  // Clear leaves the old bounds in a reused batch, so the first shape replaces them instead of
  // joining them.
  batch.bounds = batch.shapes.empty() ? seen : batch.bounds.Union(seen);
  batch.shapes.push_back(seen);
  return &batch;
}

// A shape sinks to the earliest batch of its kind that keeps it over all it overlaps. Sinking as far as it can leaves
// the most room for what is drawn on top of it, so that every row of a list finds the batches of the first.
Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, Shading shading, const Rect& bounds) {
  const auto matches = [&](const Batch& batch) { return batch.texture == texture && batch.shading == shading; };
  const auto end = batches_.begin() + static_cast<ptrdiff_t>(batchCount_);
  const auto first = std::find_if(batches_.begin(), end, matches);
  auto found = end;
  // Walks from the top batch down. A match is noted before the overlap test, since a shape may
  // join a batch it overlaps: it is appended after what is there. With a picture batch under a
  // text batch, a new picture that touches the text stops at once and gets a fresh batch, while
  // one clear of the text joins the lower batch. Without any match first equals end, and the loop
  // does not run.
  for (auto batch = end; batch != first;) {
    if (matches(*--batch)) found = batch;
    if (batch != first && Covers(*batch, bounds)) break;
  }
  if (found != end) return *found;

  // Growing the vector may move the batches, so a batch pointer from an earlier Place must not be
  // used after this.
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& fresh = batches_[batchCount_++];
  fresh.texture = texture;
  fresh.shading = shading;
  return fresh;
}

void DrawList::Append(Batch& batch, std::span<const ScreenVertex> polygon, const Rect& clip) {
  if (!std::ranges::all_of(polygon, [&clip](const ScreenVertex& corner) { return clip.Contains(corner.position); })) {
    for (const int axis : {0, 1}) {
      // The two buffers take turns, so no Cut reads the one it clears: on the second axis the
      // polygon is clipped_ and the output halfClipped_.
      Cut(polygon, axis, clip.min[axis], 1, halfClipped_);
      Cut(halfClipped_, axis, clip.max[axis], -1, clipped_);
      polygon = clipped_;
    }
  }
  // Fans out from corner 0, which needs a convex polygon: a quad gives 0-1-2 and 0-2-3. One that
  // was clipped away entirely adds nothing.
  for (size_t corner = 2; corner < polygon.size(); ++corner) {
    batch.triangles.push_back(polygon[0]);
    batch.triangles.push_back(polygon[corner - 1]);
    batch.triangles.push_back(polygon[corner]);
  }
}

}  // namespace yumblet
