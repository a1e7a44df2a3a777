#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class HingeJoint;
struct Finger;

// A flipper, which a tap on its half of the screen fires. While nobody taps it fires by itself.
class BallFlipperController : public Component {
 public:
  // The seconds after the last tap from which the flippers fire by themselves.
  static constexpr float AUTO_HIT_TIMER = 10;

  explicit BallFlipperController(bool left) : isLeft(left) {}

  // It has fallen back far enough to answer a tap. Its hinge's angle is zero where it is raised.
  bool IsReady() const;

  const bool isLeft;

 private:
  void Awake() override;
  void OnFingerDown(const Finger& finger);
  void Fire();
  Routine FireWhileUnattended();

  // The game time of the last tap outside the interface.
  static inline double lastHit_ = 0;
  Ref<HingeJoint> hj_;
};

}  // namespace yumblet
