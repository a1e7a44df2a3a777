#pragma once

#include "engine/canvas/widget.h"

namespace yumblet {

// Moves `content` inside that node's parent, the viewport, which usually has a Mask. Anchor the content and its pivot
// to the viewport's top (or left) edge. Dragging has inertia and elastic ends, and cancels the click on a child.
// Disable the component to stop all scrolling by hand.
class ScrollView : public Widget {
 public:
  // From 0 to 1 on each axis: y is 1 at the top, x is 0 at the left.
  Vec2 NormalizedPosition() const;
  // Lays the content out first, stays within the ends and stops any glide.
  void SetNormalizedPosition(Vec2 position);
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
  // By how much the content is larger than the viewport, in canvas units.
  Vec2 Range() const;
  bool IsMoving() const { return isDragged_ || isGliding_; }
  void StopMovement();

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  // Raised with the normalized position, once at the end of each frame in which the content moved for whatever reason.
  Event<Vec2> onValueChanged;
  // Optional: stretched over the part of its parent that stands for what is in view; inactive when all is.
  Ref<Node> thumb;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { StopMovement(); }
  bool TakesDrag(Vec2 travel) const override;
  void OnDrag(const Finger& finger) override;
  void OnDragEnd(const Finger& finger) override;
  bool OnWheel(float notches) override;

  // The positions that the content may rest at.
  Rect Limits() const;
  // A movement on the screen as one of the content, along the axes that scroll.
  Vec2 ToContent(Vec2 pixels) const;
  void Glide(float seconds);
  void ShowThumb();

  bool isDragged_ = false;
  bool isGliding_ = false;
  // Where the finger would have the content if the ends did not resist.
  Vec2 pulledTo_{0};
  Vec2 velocity_{0};
  Vec2 reportedPosition_{0};
};

}  // namespace yumblet
