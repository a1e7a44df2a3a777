#pragma once

#include <array>
#include <span>
#include <vector>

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

// A character's rectangle, and its place in a page of glyphs.
struct GlyphQuad {
  // A page's alpha tells the distance to the letter's edge, up to this many texels either way.
  static constexpr int kReach = 14;

  Rect rect;
  Rect uv;
  Color color;
  // How far the shape is grown into an outline, as a fraction of that reach.
  float outline = 0;
};

// How the renderer reads a texture.
enum class Shading { Picture, Glyph, Shine };

struct ScreenVertex {
  Vec2 position;
  Vec2 uv;
  std::array<uint8_t, 4> color;
  // A picture's greyness, a glyph's outline, or the distance from the middle of a shine in half widths of its band.
  float effect;
};

// One draw call.
struct Batch {
  std::shared_ptr<Texture> texture;
  Shading shading = Shading::Picture;
  std::vector<ScreenVertex> triangles;
  // The bounds of each shape, and of all together.
  std::vector<Rect> shapes;
  Rect bounds;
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
  void AddGlyphs(const Brush& brush, const std::shared_ptr<Texture>& page, std::span<const GlyphQuad> glyphs);

  int DrawCallCount() const { return static_cast<int>(batchCount_); }
  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
  Color Background() const { return background_; }

 private:
  Batch* Place(const Brush& brush, const std::shared_ptr<Texture>& texture, Shading shading, const Rect& bounds);
  Batch& BatchFor(const std::shared_ptr<Texture>& texture, Shading shading, const Rect& bounds);
  void Append(Batch& batch, std::span<const ScreenVertex> polygon, const Rect& clip);

  Color background_ = kBlack;
  // Batches beyond the count, and the polygons below, only keep their memory for the next frame.
  std::vector<Batch> batches_;
  size_t batchCount_ = 0;
  std::vector<ScreenVertex> corners_;
  std::vector<ScreenVertex> clipped_;
  std::vector<ScreenVertex> halfClipped_;
};

}  // namespace yumblet
