/*
 * Draws a sprite as one quad, as nine slices or as a fan of triangles, and adds the shine on top.
 * Draw picks the way: a radial fill below 1 comes first, then slicing for a sprite with borders
 * unless its aspect is preserved, and cropping otherwise. All three work in fractions of the
 * sprite counted from the bottom left, which UvAt turns into texture coordinates.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game_time.h"
#include "engine/render/draw_list.h"

namespace yumblet {
namespace {

constexpr float kShineSeconds = 0.9F;
constexpr double kShinePeriod = 2.4;

const Sprite& OrPlain(const Sprite& sprite) {
  static const Sprite plain(Bitmap{1, 1, {255, 255, 255, 255}});
  return sprite ? sprite : plain;
}

// The point of the texture at these fractions of the sprite, from its bottom left corner.
Vec2 UvAt(const Sprite& sprite, Vec2 fraction) { return sprite->uv.At({fraction.x, 1 - fraction.y}); }

// Stretches a part of the sprite, given in such fractions, over the rectangle.
void AddPart(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& rect, const Rect& part) {
  if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return;
  const Rect uv{UvAt(sprite, {part.min.x, part.max.y}), UvAt(sprite, {part.max.x, part.min.y})};
  list.AddQuad(brush, sprite->texture, rect, uv);
}

Vec2 LowBorders(const Sprite& sprite) { return {sprite->borders.left, sprite->borders.bottom}; }

Vec2 HighBorders(const Sprite& sprite) { return {sprite->borders.right, sprite->borders.top}; }

Rect Inscribed(Vec2 size, const Rect& rect) {
  const Vec2 ratio = rect.Size() / size;
  return Rect::Around(rect.Center(), size * std::min(ratio.x, ratio.y));
}

// Where a ray from the centre leaves the unit square, that many turns clockwise from the top.
Vec2 EdgeAt(float turns) {
  // Dividing by the longer component pushes the ray out to the square: an eighth of a turn points
  // at 45 degrees, where both components are equal, and the result is the corner (1, 1).
  const Vec2 ray = Heading(90 - 360 * turns);
  return 0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void Image::SetNativeSize() {
  Node& node = GetNode();
  node.size += sprite->size - node.Size();
}

Vec2 Image::PreferredSize(float /*maxWidth*/) { return sprite->size; }

void Image::Draw(DrawList& list, const Brush& brush, const Rect& rect) {
  const float fill = std::min(fillAmount, 1.F);
  if (!(fill > 0)) return;
  Brush own = brush;
  own.isGrey |= isGrey;
  const Rect area = preserveAspect && sprite ? Inscribed(sprite->size, rect) : rect;

  if (fill < 1 && fillMethod == FillMethod::Radial) {
    DrawRadial(list, own, area, fill);
  } else if (!preserveAspect && LowBorders(sprite) + HighBorders(sprite) != Vec2(0)) {
    DrawSliced(list, own, area, fill);
  } else {
    DrawCropped(list, own, area, fill);
  }

  if (!isShiny) return;
  // The phase runs from 0 to 2.4 / 0.9, about 2.67, and shows only below 1: 0.9 seconds of sweep,
  // then 1.5 of rest.
  const float phase = static_cast<float>(std::fmod(Time::Now(TimeBase::Unscaled), kShinePeriod)) / kShineSeconds;
  if (phase < 1) list.AddShine(own, OrPlain(sprite), area, phase);
}

void Image::DrawCropped(DrawList& list, const Brush& brush, const Rect& rect, float fill) const {
  AddPart(list, brush, OrPlain(sprite), {rect.min, rect.At({fill, 1})}, {Vec2(0), {fill, 1}});
}

void Image::DrawSliced(DrawList& list, const Brush& brush, Rect rect, float fill) const {
  const Vec2 low = LowBorders(sprite);
  const Vec2 high = HighBorders(sprite);
  // Borders that do not fit shrink alike on both axes, so that round corners stay round.
  float scale = borderScale;
  for (const int axis : {0, 1}) {
    // With borders of 20 and 20 in a height of 30, the scale drops to 30 / 40 = 0.75 for the width
    // too.
    if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
  }
  if (scale <= 0) return;
  // The ends are never cut: at scale 1, with a width of 200 and ends of 20 each, a fill of 0.1
  // asks for 20 but gets 40.
  rect.max.x = rect.min.x + std::max(rect.Size().x * fill, (low.x + high.x) * scale);

  const std::array<Vec2, 4> edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // The same four lines as fractions of the sprite. They ignore `scale`, so a shrunk border still
  // shows its whole picture.
  const std::array<Vec2, 4> cuts{Vec2(0), low / sprite->size, 1.F - high / sprite->size, Vec2(1)};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      AddPart(list, brush, sprite, cell(edges), cell(cuts));
    }
  }
}

// One triangle for each eighth of the turn, which never spans a corner.
void Image::DrawRadial(DrawList& list, const Brush& brush, const Rect& rect, float fill) const {
  constexpr int kSectors = 8;
  const Sprite& picture = OrPlain(sprite);
  const auto corner = [&](Vec2 fraction) { return Vertex{rect.At(fraction), UvAt(picture, fraction), kWhite}; };
  for (int sector = 0; sector < kSectors; ++sector) {
    const float from = static_cast<float>(sector) / kSectors;
    // A fill of 0.3 draws the sectors from 0 and 0.125 whole, and the one from 0.25 only as far as
    // 0.3.
    if (from >= fill) break;
    const std::array triangle{corner(Vec2(0.5F)), corner(EdgeAt(from)),
                              corner(EdgeAt(std::min(from + 1.F / kSectors, fill)))};
    list.AddConvex(brush, picture->texture, triangle);
  }
}

}  // namespace yumblet
