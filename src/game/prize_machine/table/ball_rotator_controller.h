#pragma once

#include "base/random.h"
#include "engine/physics/rigidbody.h"

namespace yumblet {

// Turns its node's kinematic body steadily, from a random angle.
class BallRotatorController : public Component {
 public:
  explicit BallRotatorController(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

 private:
  void Awake() override {
    GetNode().rotation = Random().Range(0.F, 360.F);
    GetNode().Get<Rigidbody>()->SetAngularVelocity(degreesPerSecond_);
  }

  float degreesPerSecond_;
};

}  // namespace yumblet
