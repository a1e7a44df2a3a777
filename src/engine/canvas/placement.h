#pragma once

#include <compare>

#include "engine/render/graphic.h"
#include "engine/scene/world.h"

namespace yumblet {

// Greater orders are drawn later and touched first.
struct DrawOrder {
  auto operator<=>(const DrawOrder&) const = default;

  bool isOnScreenCanvas = false;
  int outer = 0;
  // The place in the tree of the sorting group or world canvas, or else of the node.
  int group = 0;
  int inner = 0;
  int node = 0;
};

// Where and how a node appears, given all that is above it in the tree. Painting and hit tests both go by this.
struct Placement {
  // What the roots lie in.
  static Placement OfWorld(bool isForDrawing);
  // As hit tests see the node, but for its place in the tree.
  static Placement Of(const Node& node);

  // The placement of a child, which is the `index`th node of the walk.
  Placement Enter(const Node& child, int index) const;
  // The order of something on this node that asks for `sortingOrder`.
  DrawOrder OrderOf(int sortingOrder) const;
  // What the masks and the screen leave of the node's rectangle, in pixels. It has no area when they leave nothing.
  Rect VisibleRect() const { return transform.Bounds(rect).Intersection(clip); }

  // From the node's space to screen pixels.
  Transform transform;
  Rect rect;
  Rect clip;
  DrawOrder order;
  float alpha = 1;
  bool isGrey = false;
  bool takesTouches = true;
  bool isOnCanvas = false;
  bool isGrouped = false;
  // False in the world while there is no camera.
  bool isSeen = true;
  // Only drawing shows the squash of a pressed widget.
  bool isForDrawing = false;
};

// Calls `visit(node, placement)` for every active node, parents first; it tells whether to go on to the children.
template <class Visit>
void WalkPlacements(bool isForDrawing, Visit visit) {
  int index = 0;
  const auto walk = [&](const auto& self, const std::vector<Node*>& nodes, const Placement& parent) -> void {
    for (Node* node : nodes) {
      if (!node->IsActive()) continue;
      const Placement placement = parent.Enter(*node, ++index);
      if (visit(*node, placement)) self(self, node->Children(), placement);
    }
  };
  walk(walk, World::Current().Roots(), Placement::OfWorld(isForDrawing));
}

}  // namespace yumblet
