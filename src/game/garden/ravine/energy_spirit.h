#pragma once

#include "engine/physics/collider.h"

namespace yumblet {

class ParticleSystem;

// Hovers in place until the claw touches it. Then it clings to the claw for a moment and calms the monsters.
class EnergySpirit : public Component, public ContactListener {
 public:
  Ref<ParticleSystem> ps;

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  Routine Follow();
  void FadeTo(float alpha, float seconds);

  bool isFollowing_ = false;
};

void BuildEnergySpirit(Node& root);

}  // namespace yumblet
