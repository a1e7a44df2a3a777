#pragma once

#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace yumblet {

enum class SelectOn { Tap, FingerDown };
enum class DeselectOn { TapElsewhere, FingerUp };

// Something that a touch picks. On a canvas it is touched through its node's rectangle and whatever takes touches below
// it, other than a button; in the world through its touch shape, where no interface is in the way. One is selected at a
// time, and one that stops running is deselected. A tap first deselects, then selects, then clicks.
class Selectable : public Component {
 public:
  static constexpr Role kRole = Role::Selectable;

  explicit Selectable(SelectOn select = SelectOn::Tap, DeselectOn deselect = DeselectOn::TapElsewhere)
      : Component(kRole), selectOn(select), deselectOn(deselect) {}

  // The one that is selected, or null.
  static Selectable* Selected();
  static void DeselectAll();

  bool IsSelected() const { return Selected() == this; }
  // Deselects any other. Raises OnSelect even when it is selected already, as a second tap does.
  void Select(const Finger& finger = {});
  void Deselect();
  // Whether the touch shape holds that point of the node's space.
  bool Covers(Vec2 point) const;

  // While false, taps neither select nor deselect. Whoever clears it sets it again.
  static inline bool isTapSelectionOn = true;

  SelectOn selectOn;
  DeselectOn deselectOn;
  // The touch shape in the world, in the node's space: a circle if it has a radius, or else a box.
  Vec2 touchOffset{0};
  Vec2 touchSize{1};
  float touchRadius = 0;

  Event<const Finger&> OnSelect;
  // In every frame in which the finger that selected it is still down.
  Event<const Finger&> OnSelecting;
  Event<> OnDeselect;

 private:
  void OnDisable() override { Deselect(); }
};

}  // namespace yumblet
