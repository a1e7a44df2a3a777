#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Explains a claw control option in a tooltip while the Toggle on its node is selected.
class ClawSettingsController : public Component {
 public:
  explicit ClawSettingsController(int option) : option_(option) {}

 private:
  void Awake() override;
  void OnDisable() override;

  int option_;
};

}  // namespace yumblet
