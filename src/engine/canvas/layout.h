#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace yumblet {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Room left free inside a rectangle's edges.
struct Padding {
  static constexpr Padding All(float room) { return {room, room, room, room}; }
  static constexpr Padding Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// What a layout has decided for one of its children.
struct Room {
  // The child's size is given on this axis, so it does not fit itself to its content there.
  bool isWidthGiven = false;
  bool isHeightGiven = false;
  // Where its texts wrap if it does.
  float maxWidth = kUnlimited;
};

// Sizes its node and places the node's children, at the end of every frame. A node has one layout at most. A layout
// sets the anchors, position and perhaps size of the children that it places, and leaves their scale and rotation
// alone. Inactive children take no room.
class Layout : public Component {
 public:
  static constexpr Role kRole = Role::Layout;

  Layout() : Component(kRole) {}

  // Lays out the node and everything below it.
  static void Arrange(Node& node, const Room& room = {});

  Padding padding;
  // These size the node itself to its content.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  // Also arranges each child that it places.
  virtual void ArrangeContent(const Room& room) = 0;
  virtual bool PlacesChildren() const { return true; }

  static bool TakesRoom(const Node& child);
  // Puts the child's top left corner at that point of its parent, whose rectangle is `parentRect`.
  static void Place(Node& child, Vec2 topLeft, const Rect& parentRect);

  bool FitsWidth(const Room& room) const { return fitWidth && !room.isWidthGiven; }
  bool FitsHeight(const Room& room) const { return fitHeight && !room.isHeightGiven; }
  // How wide the content may be.
  float InnerWidth(const Room& room) const;
  void FitTo(Vec2 content, const Room& room);
};

// Lays out the node at once, with the layouts that it is part of, for code that needs its size or place now.
void RebuildLayout(Node& node);

// For the engine: fits the canvases to the screen and lays out every active node.
void LayOutFrame();

}  // namespace yumblet
