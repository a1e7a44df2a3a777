#pragma once

#include "engine/canvas/layout.h"

namespace yumblet {

enum class Axis { Horizontal, Vertical };

// Lines the children up, left to right or top to bottom. Each keeps its own size unless it is stretched or flexible.
// A text gets its preferred height for its width, and its preferred width if it has none; give it a Fitter of its own
// to decide otherwise.
class StackLayout : public Layout {
 public:
  explicit StackLayout(Axis direction = Axis::Vertical, float gap = 0) : axis(direction), spacing(gap) {}

  Axis axis;
  float spacing;
  // Where the children gather, as fractions of the spare room: (0, 1) is the top left corner.
  Vec2 alignment{0.5F};
  // Makes every child as wide as a vertical stack, or as high as a horizontal one.
  bool stretchChildren = false;

 private:
  void ArrangeContent(const Room& room) override;
  Vec2 SizeChildren(const Room& room);
  void SizeFlexibleChildren(const Room& childRoom, float lengthPerFlex);
  void StretchChildren(const Room& childRoom, float breadth);
  void PlaceChildren(float length);
  Vec2 ContentSize() const;

  int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
  int Across() const { return 1 - Along(); }
};

}  // namespace yumblet
