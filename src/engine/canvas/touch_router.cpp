/*
 * Carries a finger from press through hold to lift, deciding which widget or selectable gets it,
 * and sends typing to the focused widget. `TouchTarget::At` finds what lies under the finger; the
 * router remembers what was pressed and what is dragged until the lift. A drag that begins
 * releases the pressed widget, which also cancels its click.
 */
#include "engine/canvas/touch_router.h"

#include "engine/canvas/hit_test.h"

namespace yumblet {
namespace {

// The nearest widget, from the node up, that takes touches and passes the test.
template <class Test>
Widget* NearestWidget(Node* node, Test test) {
  for (; node; node = node->Parent()) {
    Widget* const widget = InRole<Widget>(*node);
    if (widget && widget->TakesTouches() && test(*widget)) return widget;
  }
  return nullptr;
}

// A widget keeps its touches from the selectables above it.
Selectable* NearestSelectable(Node* node, const Widget* widget) {
  for (; node; node = node->Parent()) {
    if (Selectable* const selectable = InRole<Selectable>(*node)) return selectable;
    if (widget && node == &widget->GetNode()) break;
  }
  return nullptr;
}

}  // namespace

TouchTarget TouchTarget::At(Vec2 screenPosition) {
  Node* const node = HitTest(screenPosition);
  if (!node) return {.selectable = HitTestWorld(screenPosition)};
  // Zero travel asks who wants the touch at once: an interactable `Slider` does, and a
  // `ScrollView` while it glides fast. The target then has no widget or selectable, so the touch
  // causes neither a click nor a selection.
  if (Widget* const catcher = TouchRouter::DragTaker(node, Vec2(0))) return {.node = node, .catcher = catcher};
  Widget* const widget = NearestWidget(node, [](Widget&) { return true; });
  return {node, widget, NearestSelectable(node, widget)};
}

TouchRouter& TouchRouter::Current() {
  static TouchRouter router;
  return router;
}

Widget* TouchRouter::DragTaker(Node* node, Vec2 travel) {
  return NearestWidget(node, [travel](Widget& widget) { return widget.IsInteractable() && widget.TakesDrag(travel); });
}

void TouchRouter::Press(const Finger& finger, const TouchTarget& target) {
  start_ = target;
  dragged_ = target.catcher;
  pressed_ = target.widget && target.widget->IsInteractable() ? target.widget : nullptr;
  // Pressing anything but an interactable widget takes the focus away.
  Focus(pressed_.Get());
  if (pressed_) pressed_->OnPress(finger);
  if (target.selectable && target.selectable->selectOn == SelectOn::FingerDown) target.selectable->Select(finger);
}

void TouchRouter::Hold(const Finger& finger, bool hasStrayed) {
  if (hasStrayed && !dragged_) {
    // The travel is measured from the start of the touch, so its main direction chooses between
    // nested scroll views that run across each other.
    dragged_ = DragTaker(start_.node.Get(), finger.screenPosition - finger.startScreenPosition);
    if (dragged_) ReleasePressed();
  }
  if (dragged_ && dragged_->IsInteractable()) dragged_->OnDrag(finger);
  const Selectable* const held = start_.selectable.Get();
  if (held && held->IsSelected() && held->selectOn == SelectOn::FingerDown) held->OnSelecting(finger);
}

void TouchRouter::Lift(const Finger& finger, const TouchTarget& target, bool hasStrayed) {
  const TouchTarget start = std::exchange(start_, {});
  // Compared before `ReleasePressed` clears it; a click needs the finger to lift over the widget
  // it pressed.
  const Ref<Widget> clicked = pressed_ == target.widget ? pressed_ : nullptr;
  const Ref<Widget> dragged = std::exchange(dragged_, nullptr);
  ReleasePressed();
  if (dragged) dragged->OnDragEnd(finger);

  Selectable* const selected = Selectable::Selected();
  if (selected && selected->deselectOn == DeselectOn::FingerUp) selected->Deselect();
  if (!hasStrayed && !dragged && Selectable::isTapSelectionOn) {
    const bool isStillThere = start.selectable == target.selectable;
    // A tap that began on no selectable deselects all; one that began on a selectable and ended
    // elsewhere does nothing.
    if (isStillThere || !start.selectable) SelectByTap(finger, start.selectable.Get());
  }
  // Asked again because the handlers above may have changed the widget.
  if (clicked && clicked->IsInteractable()) clicked->OnClick();
}

void TouchRouter::SelectByTap(const Finger& finger, Selectable* tapped) {
  if (!tapped) return Selectable::DeselectAll();
  if (tapped->selectOn == SelectOn::Tap) tapped->Select(finger);
}

void TouchRouter::ReleasePressed() {
  if (const Ref<Widget> pressed = std::exchange(pressed_, nullptr)) pressed->OnRelease();
}

void TouchRouter::TurnWheel(Vec2 screenPosition, float notches) {
  // The search itself does the work: a widget whose `OnWheel` returns false leaves the wheel to
  // the next one up.
  NearestWidget(HitTest(screenPosition),
                [notches](Widget& widget) { return widget.IsInteractable() && widget.OnWheel(notches); });
}

void TouchRouter::Focus(Widget* widget) {
  const Ref<Widget> former = std::exchange(focused_, widget);
  if (former && former != widget) former->onDeselect();
}

Widget* TouchRouter::Typist() const {
  Widget* const focused = Focused();
  // A focused widget that stops being interactable keeps its focus but gets no typing.
  return focused && focused->TakesText() && focused->IsInteractable() ? focused : nullptr;
}

void TouchRouter::Type(std::string_view text) {
  if (Widget* const typist = Typist()) typist->OnText(text);
}

void TouchRouter::PressKey(EditKey key) {
  if (Widget* const typist = Typist()) typist->OnKey(key);
}

}  // namespace yumblet
