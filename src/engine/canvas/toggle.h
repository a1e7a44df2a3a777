#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/toggle_group.h"

namespace yumblet {

// A button that each click switches on or off.
class Toggle : public Button {
 public:
  // Switches as a click would: the group's other toggle goes off first, and a change raises `onValueChanged`.
  void SetOn(bool on);

  // Assigning this tells nobody, not even the group.
  bool isOn = false;
  Event<bool> onValueChanged;
  Ref<ToggleGroup> group;
  // Optional: active only while it is on, and only while it is off.
  Ref<Node> onMark;
  Ref<Node> offMark;

 private:
  void Start() override { ShowState(); }
  void LateUpdate() override { ShowState(); }
  void OnClick() override;
  void ShowState();
};

}  // namespace yumblet
