/*
 * Switches toggles and their marks; a group stores no choice of its own but searches the world's
 * components for the toggle that is on.
 */
#include "engine/canvas/toggle.h"

#include "engine/scene/world.h"

namespace yumblet {

Toggle* ToggleGroup::ActiveToggle() const {
  for (Component* component : World::Current().Components()) {
    auto* const toggle = component->GetRole() == Role::Widget ? dynamic_cast<Toggle*>(component) : nullptr;
    if (toggle && toggle->isOn && toggle->group == this) return toggle;
  }
  return nullptr;
}

// Both toggles have switched before any listener hears of either.
void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  // Looked up before `isOn` changes, or the search might find this toggle itself.
  Toggle* const former = on && group ? group->ActiveToggle() : nullptr;
  isOn = on;
  ShowState();
  if (former) former->SetOn(false);
  onValueChanged(on);
}

void Toggle::OnClick() {
  // A refused switch still counts as a click below.
  if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
  Button::OnClick();
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

}  // namespace yumblet
