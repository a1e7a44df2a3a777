#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace yumblet {

// How an image shows a `fillAmount` below 1: from the left, or clockwise from the top.
enum class FillMethod { Horizontal, Radial };

// Fills its node's rectangle with a sprite, or with plain colour when it has none. A sprite with borders is sliced.
class Image : public Graphic {
 public:
  explicit Image(Sprite picture = {}) : sprite(std::move(picture)) {}

  // Gives the node the size at which the sprite was drawn.
  void SetNativeSize();

  void Draw(DrawList& list, const Brush& brush, const Rect& rect) override;
  Vec2 PreferredSize(float maxWidth) override;
  std::optional<Rect> Extent(const Rect& rect) const override { return rect; }

  Sprite sprite;
  // Centres the whole sprite in the rectangle instead of stretching it.
  bool preserveAspect = false;
  // Enlarges or shrinks the borders of a sliced sprite.
  float borderScale = 1;
  // From 0 to 1. A sliced bar keeps its round ends.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool isGrey = false;
  // A band of light sweeps over it now and then.
  bool isShiny = false;

 private:
  void DrawCropped(DrawList& list, const Brush& brush, const Rect& rect, float fill) const;
  void DrawSliced(DrawList& list, const Brush& brush, Rect rect, float fill) const;
  void DrawRadial(DrawList& list, const Brush& brush, const Rect& rect, float fill) const;
};

}  // namespace yumblet
