/*
 * Finds what lies under a screen position by mapping the point into a node's own space and testing
 * it there. HitTest and HitTestWorld share Topmost, which keeps the highest draw order, and differ
 * in the test they pass: one takes only nodes on a canvas, the other only those in the world.
 * IsDrawnAt walks a single subtree itself and asks about visibility instead of touch.
 */
#include "engine/canvas/hit_test.h"

#include "engine/canvas/image.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/widget.h"
#include "engine/input/selectable.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

// The topmost node that `orderIfHit(node, placement, point in the node's space)` gives an order.
template <class Test>
Node* Topmost(Vec2 screenPosition, Test orderIfHit) {
  Node* topmost = nullptr;
  std::optional<DrawOrder> topOrder;
  WalkPlacements(false, [&](Node& node, const Placement& placement) {
    // A transform with determinant 0, such as a scale of 0, has no inverse to bring the point into
    // the node's space.
    if (!placement.takesTouches || Approximately(placement.transform.Determinant(), 0)) return false;
    if (!placement.isSeen || node.Components().empty() || !placement.clip.Contains(screenPosition)) return true;
    const std::optional<DrawOrder> order = orderIfHit(node, placement, placement.transform.Inverse() * screenPosition);
    // An empty optional compares below any order, so a miss never replaces a hit, and of equal
    // orders the first visited stays.
    if (order > topOrder) {
      topmost = &node;
      topOrder = order;
    }
    return true;
  });
  return topmost;
}

bool TakesTouchAt(const Component& component, const Rect& rect, Vec2 point) {
  switch (component.GetRole()) {
    case Role::Graphic: return static_cast<const Graphic&>(component).raycastTarget && rect.Contains(point);
    case Role::Selectable: return rect.Contains(point);
    case Role::Widget: {
      const auto& widget = static_cast<const Widget&>(component);
      return widget.TakesTouches() &&
             Rect{rect.min - widget.touchMargin, rect.max + widget.touchMargin}.Contains(point);
    }
    default: return false;
  }
}

}  // namespace

Node* HitTest(Vec2 screenPosition) {
  return Topmost(screenPosition, [](Node& node, const Placement& placement, Vec2 point) -> std::optional<DrawOrder> {
    if (!placement.isOnCanvas) return std::nullopt;
    for (const auto& component : node.Components()) {
      if (component->IsRunning() && TakesTouchAt(*component, placement.rect, point)) return placement.order;
    }
    return std::nullopt;
  });
}

bool IsDrawnAt(const Node& root, Vec2 screenPosition) {
  const auto drawnAt = [screenPosition](const auto& self, const Node& node, const Placement& placement) -> bool {
    if (!node.IsActive() || placement.alpha <= 0 || Approximately(placement.transform.Determinant(), 0)) return false;
    // A point outside the clip rules out this node but not its children, as a nested canvas below
    // is freed from the mask.
    if (placement.clip.Contains(screenPosition)) {
      const Vec2 point = placement.transform.Inverse() * screenPosition;
      for (const auto& component : node.Components()) {
        const auto* const graphic = dynamic_cast<const Graphic*>(component.get());
        // Casting a null `graphic` gives null again, so `isPainted` also guards the read of its
        // colour below.
        const bool isPainted = dynamic_cast<const Image*>(graphic) || dynamic_cast<const Text*>(graphic);
        if (isPainted && component->IsRunning() && graphic->color.a > 0 && placement.rect.Contains(point)) return true;
      }
    }
    for (const Node* child : node.Children()) {
      if (self(self, *child, placement.Enter(*child, 0))) return true;
    }
    return false;
  };
  return drawnAt(drawnAt, root, Placement::Of(root));
}

Selectable* HitTestWorld(Vec2 screenPosition) {
  const Node* const hit =
      Topmost(screenPosition, [](Node& node, const Placement& placement, Vec2 point) -> std::optional<DrawOrder> {
        const Selectable* const selectable = placement.isOnCanvas ? nullptr : InRole<Selectable>(node);
        if (!selectable || !selectable->Covers(point)) return std::nullopt;
        // The selectable is ordered by the graphic found through its node, so that touch follows
        // what is drawn on top; without one it counts as order 0.
        const Graphic* const picture = node.GetInChildren<Graphic>();
        return placement.OrderOf(picture ? picture->sortingOrder : 0);
      });
  return hit ? InRole<Selectable>(*hit) : nullptr;
}

}  // namespace yumblet
