#pragma once

#include "engine/canvas/widget.h"
#include "engine/input/selectable.h"

namespace yumblet {

// Who would hear of a finger that came down at some point. Any of these may be null.
struct TouchTarget {
  static TouchTarget At(Vec2 screenPosition);

  // What HitTest finds.
  Ref<Node> node;
  Ref<Widget> widget;
  Ref<Selectable> selectable;
  // A widget that would take the touch as a drag at once, such as a list in flight. Then nobody else hears of it.
  Ref<Widget> catcher;
};

// Hands the finger, the wheel and the keys to widgets and selectables.
class TouchRouter {
 public:
  static TouchRouter& Current();
  // The nearest interactable widget, from the node up, that takes such a drag.
  static Widget* DragTaker(Node* node, Vec2 travel);

  // `hasStrayed` tells that the finger has left the place where it came down.
  void Press(const Finger& finger, const TouchTarget& target);
  void Hold(const Finger& finger, bool hasStrayed);
  // `target` is what lies under the finger now; an empty one cancels the click.
  void Lift(const Finger& finger, const TouchTarget& target, bool hasStrayed);

  void TurnWheel(Vec2 screenPosition, float notches);
  void Type(std::string_view text);
  void PressKey(EditKey key);

  Widget* Focused() const { return focused_ && focused_->IsRunning() ? focused_.Get() : nullptr; }
  void Focus(Widget* widget);
  // The focused widget, if it takes text now.
  Widget* Typist() const;

 private:
  void ReleasePressed();
  void SelectByTap(const Finger& finger, Selectable* tapped);

  // Where the finger came down.
  TouchTarget start_;
  Ref<Widget> pressed_;
  Ref<Widget> dragged_;
  Ref<Widget> focused_;
};

}  // namespace yumblet
