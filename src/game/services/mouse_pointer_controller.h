#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Makes the tutorial's hand, on whose node it sits, the mouse pointer: for recording the game.
class MousePointerController : public Component {
 private:
  void Start() override;
  void Update() override;
};

}  // namespace yumblet
