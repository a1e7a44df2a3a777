#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class ParticleSystem;
class TargetJoint;

// Dashy cannot jump, but now and then darts along the ground.
class Mon16Behaviour : public Component {
 private:
  void Awake() override;
  void Update() override;

  void RestartTimer();
  Routine Dash();
  bool CanBeHeard() const;

  Ref<TargetJoint> targetJoint_;
  Ref<ParticleSystem> fastParticle_;
  float secondsLeft_ = 0;
};

}  // namespace yumblet
