/*
 * Decides whether a widget may react by checking its node and the nodes above it, and leaves the
 * question of focus to the one current touch router.
 */
#include "engine/canvas/widget.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/touch_router.h"

namespace yumblet {

bool Widget::IsInteractable() const {
  // The walk starts at the widget's own node, so a locked group there counts as much as one
  // further up.
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const CanvasGroup* const group = InRole<CanvasGroup>(*node);
    if (node->IsDestroyed() || (group && !group->interactable)) return false;
  }
  return interactable && IsRunning();
}

bool Widget::HasFocus() const { return TouchRouter::Current().Focused() == this; }

void Widget::Focus() { TouchRouter::Current().Focus(this); }

Vec2 Widget::LocalPosition(const Finger& finger) const {
  return ScreenTransformOf(GetNode()).Inverse() * finger.screenPosition;
}

}  // namespace yumblet
