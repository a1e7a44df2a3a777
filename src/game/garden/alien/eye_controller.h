#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Sits on a pupil, whose parent is the eye. The eye blinks now and then, and the pupil follows the nearest monster.
class EyeController : public Component {
 public:
  Ref<Node> target;
  // How far the pupil moves from the middle of the eye.
  float radius = 0.13F;

 private:
  void Awake() override;

  Routine Blink();
  Routine Look();
  Node* NearestMonster() const;
};

}  // namespace yumblet
