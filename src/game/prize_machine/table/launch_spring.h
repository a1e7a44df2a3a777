#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class PrizeBallController;

// The spring at the foot of the launch lane.
class LaunchSpring : public Component {
 public:
  // Draws back with the loaded ball and shoots it up the lane. `fill` is the share of the power, from 0 to 1.
  void Launch(float fill) { StartRoutine(Shoot(fill)); }

  Ref<Node> spring;
  Ref<Node> springHead;
  Ref<PrizeBallController> ball;

 private:
  Routine Shoot(float fill);
};

}  // namespace yumblet
