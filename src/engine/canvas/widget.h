#pragma once

#include <string_view>

#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace yumblet {

// A control that reacts to touches on its node's rectangle and on whatever takes touches below it. Widgets are
// behaviour only: they move and switch the nodes that they are given. A node has one widget at most.
class Widget : public Component {
 public:
  static constexpr Role kRole = Role::Widget;

  Widget() : Component(kRole) {}

  // Running, `interactable`, and locked by no canvas group.
  bool IsInteractable() const;
  // The widget that was touched last has the focus, and gets what is typed.
  bool HasFocus() const;
  void Focus();

  // When false, touches and drags go to the widgets above it in the tree.
  virtual bool TakesTouches() const { return true; }
  // These two change how the node and all below it are drawn, and nothing else.
  virtual float DrawnScale() const { return 1; }
  virtual bool IsGreyed() const { return false; }

  bool interactable = true;
  // Widens the rectangle that takes touches on every side, in canvas units.
  float touchMargin = 0;
  // It has lost the focus: the finger came down elsewhere.
  Event<> onDeselect;

 protected:
  // The finger's position in the node's own space.
  Vec2 LocalPosition(const Finger& finger) const;

  // Every press is followed by a release, and then by a click if the finger lifted on the widget without dragging.
  virtual void OnPress(const Finger& /*finger*/) {}
  virtual void OnRelease() {}
  virtual void OnClick() {}
  // A drag goes to the nearest widget, from the touched node up, that takes it. `travel` is in pixels, and is zero when
  // the finger has only just come down.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDrag(const Finger& /*finger*/) {}
  virtual void OnDragEnd(const Finger& /*finger*/) {}
  // Tells whether it used the turn of the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }
  virtual bool TakesText() const { return false; }
  virtual void OnText(std::string_view /*typed*/) {}
  virtual void OnKey(EditKey /*key*/) {}

 private:
  friend class TouchRouter;
};

}  // namespace yumblet
