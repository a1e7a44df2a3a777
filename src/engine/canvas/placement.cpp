/*
 * Works out where and in what order a node appears by copying the parent's placement and letting
 * the node's enabled components change the copy. Clip, alpha and greyness thus flow down the tree
 * without touching siblings. A walk enters nodes one by one, while `Of` rebuilds the chain from
 * the root for a single node.
 */
#include "engine/canvas/placement.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/widget.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

Rect WholeScreen() { return {Vec2(0), Screen::size}; }

// A group within a group is sorted as one of its graphics.
void Group(Placement& placement, int sortingOrder) {
  // Asks for the order before setting the flag, because `OrderOf` would otherwise take an
  // outermost group for a nested one. A group of order 5 at node 3 gets outer 5 and group 3; a
  // graphic in it at node 4 that asks for 2 then has outer 5, group 3, inner 2, node 4.
  placement.order = placement.OrderOf(sortingOrder);
  placement.isGrouped = true;
}

void Apply(Placement& placement, const Canvas& canvas) {
  if (canvas.Mode() == CanvasMode::Screen) {
    placement.transform = canvas.GetNode().WorldTransform();
    placement.order = {.isOnScreenCanvas = true, .node = placement.order.node};
    placement.isSeen = true;
  }
  if (canvas.Mode() == CanvasMode::World) {
    Group(placement, canvas.sortingOrder);
  } else {
    placement.order.outer = canvas.sortingOrder;
    placement.clip = WholeScreen();
  }
  // Set last, since from here on `OrderOf` ignores the sorting order asked for, which would leave
  // a world canvas without its group.
  placement.isOnCanvas = true;
}

void Apply(Placement& placement, const CanvasGroup& group) {
  placement.alpha *= group.alpha;
  placement.takesTouches &= group.blocksRaycasts;
}

void Apply(Placement& placement, const Widget& widget) {
  placement.isGrey |= widget.IsGreyed();
  const float scale = placement.isForDrawing ? widget.DrawnScale() : 1;
  if (scale == 1) return;
  // Scales about the centre: with a scale of 0.9 and a centre at 50, the shift of 5 puts 50 back
  // at 50.
  placement.transform = placement.transform * Transform::From(placement.rect.Center() * (1 - scale), 0, Vec2(scale));
}

}  // namespace

Placement Placement::OfWorld(bool isForDrawing) {
  const Camera* const camera = Camera::Main();
  return {.transform = camera ? camera->WorldToScreenTransform() : Transform(),
          .clip = WholeScreen(),
          .isSeen = camera != nullptr,
          .isForDrawing = isForDrawing};
}

Placement Placement::Of(const Node& node) {
  return (node.Parent() ? Of(*node.Parent()) : OfWorld(false)).Enter(node, 0);
}

Placement Placement::Enter(const Node& child, int index) const {
  Placement entered = *this;
  entered.transform = transform * child.TransformIn(rect);
  entered.rect = child.RectIn(rect);
  entered.order.node = index;

  bool hasMask = false;
  for (const auto& component : child.Components()) {
    if (!component->IsEnabled()) continue;
    switch (component->GetRole()) {
      case Role::Canvas: Apply(entered, static_cast<const Canvas&>(*component)); break;
      case Role::CanvasGroup: Apply(entered, static_cast<const CanvasGroup&>(*component)); break;
      case Role::Widget: Apply(entered, static_cast<const Widget&>(*component)); break;
      case Role::SortingGroup: Group(entered, static_cast<const SortingGroup&>(*component).sortingOrder); break;
      case Role::Mask: hasMask = true; break;
      default: break;
    }
  }
  // Waits for the loop because canvases and widgets change the transform and clip used here,
  // whatever the order of the components.
  if (hasMask) entered.clip = entered.VisibleRect();
  return entered;
}

DrawOrder Placement::OrderOf(int sortingOrder) const {
  if (isOnCanvas) return order;
  if (isGrouped) return {false, order.outer, order.group, sortingOrder, order.node};
  return {false, sortingOrder, order.node, 0, order.node};
}

}  // namespace yumblet
