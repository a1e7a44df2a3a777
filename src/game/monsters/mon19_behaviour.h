#pragma once

#include "engine/physics/collider.h"

namespace yumblet {

class ParticleSystem;

// The cloud teleports when a badly aimed claw bumps it, and at home when it is thrown against something.
class Mon19Behaviour : public Component, public ContactListener {
 private:
  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

  Routine TeleportCor();

  Ref<ParticleSystem> idlePS_;
  bool teleporting_ = false;
};

}  // namespace yumblet
