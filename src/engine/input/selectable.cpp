/*
 * Keeps the single selection in a Ref, which Select and Deselect change before they raise their
 * events, so listeners already see the new state.
 */
#include "engine/input/selectable.h"

namespace yumblet {
namespace {

Ref<Selectable> selected;

}  // namespace

Selectable* Selectable::Selected() { return selected.Get(); }

void Selectable::DeselectAll() {
  if (selected) selected->Deselect();
}

void Selectable::Select(const Finger& finger) {
  if (!IsSelected()) DeselectAll();
  // Checked after the deselecting, so the old selection goes even if this one cannot take its
  // place.
  if (!IsRunning()) return;
  selected = this;
  OnSelect(finger);
}

void Selectable::Deselect() {
  if (!IsSelected()) return;
  selected = nullptr;
  OnDeselect();
}

bool Selectable::Covers(Vec2 point) const {
  return touchRadius > 0 ? glm::distance(point, touchOffset) <= touchRadius
                         : Rect::Around(touchOffset, touchSize).Contains(point);
}

}  // namespace yumblet
