#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace yumblet {

class ParticleSystem;

// A firefly. It wobbles across the ravine in a throbbing light, and jolts the claw and the monsters near it when the
// claw touches it.
class Explosive : public Component, public ContactListener {
 public:
  // Fireflies come and go this far from the middle, outside the view.
  static constexpr float kSideX = 5.6F;

  static inline int TotalInstances = 0;

  Ref<ParticleSystem> trail;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override { --TotalInstances; }
  void OnCollisionEnter(const Collision& collision) override;

  Routine Wander();
  void PushNeighbours() const;

  // Both are gone once it has exploded.
  Ref<Rigidbody> rb_;
  Ref<TargetJoint> tj_;
  Vec2 randMovementPos_{0};
};

void BuildFirefly(Node& root);

}  // namespace yumblet
