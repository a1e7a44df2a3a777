/*
 * Walks the tree downwards: Arrange fits a canvas, lets the node's layout arrange its content,
 * then visits the active children which that layout did not place. LayOutFrame starts it at each
 * active root, and RebuildLayout at the outermost of an unbroken chain of layouts.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_element.h"
#include "engine/scene/world.h"

namespace yumblet {

void Layout::Arrange(Node& node, const Room& room) {
  if (Canvas* const canvas = InRole<Canvas>(node)) canvas->FitScreen();
  Layout* const layout = InRole<Layout>(node);
  if (layout) layout->ArrangeContent(room);
  const bool hasPlaced = layout && layout->PlacesChildren();
  for (Node* child : node.Children()) {
    // A placed child is arranged by its layout, with the room decided for it; a second pass
    // without that room would let it fit itself again.
    if (child->IsActive() && !(hasPlaced && TakesRoom(*child))) Arrange(*child);
  }
}

bool Layout::TakesRoom(const Node& child) {
  if (!child.IsActive() || child.IsDestroyed()) return false;
  const LayoutElement* const element = InRole<LayoutElement>(child);
  return !element || !element->ignoreLayout;
}

void Layout::Place(Node& child, Vec2 topLeft, const Rect& parentRect) {
  child.anchorMin = child.anchorMax = Vec2(0.5F);
  // With the anchors at the parent's centre, the position is the pivot's offset from there: a 100
  // x 100 child with a central pivot and its corner at (0, 200), in a parent from (0, 0) to (200,
  // 200), gets (-50, 50).
  child.position = topLeft + child.size * (child.pivot - Vec2(0, 1)) - parentRect.Center();
}

float Layout::InnerWidth(const Room& room) const {
  return std::max(0.F, (FitsWidth(room) ? room.maxWidth : GetNode().Size().x) - padding.Total().x);
}

void Layout::FitTo(Vec2 content, const Room& room) {
  Node& node = GetNode();
  // What the anchors add to `size` is taken off, so that Size() comes out as the content plus the
  // padding.
  const Vec2 size = content + padding.Total() - (node.Size() - node.size);
  if (FitsWidth(room)) node.size.x = size.x;
  if (FitsHeight(room)) node.size.y = size.y;
}

void RebuildLayout(Node& node) {
  Node* outermost = &node;
  while (outermost->IsActive() && outermost->Parent() && InRole<Layout>(*outermost->Parent()))
    outermost = outermost->Parent();
  Layout::Arrange(*outermost);
}

void LayOutFrame() {
  for (Node* root : World::Current().Roots()) {
    if (root->IsActive()) Layout::Arrange(*root);
  }
}

}  // namespace yumblet
