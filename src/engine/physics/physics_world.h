#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/ref.h"

class b2Body;
class b2World;

namespace yumblet {

class Joint;
class Rigidbody;

// Steps the simulation and keeps it and the scene in agreement. The engine drives it; the game goes through the
// components and through Physics.
class PhysicsWorld {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  static PhysicsWorld& Current();

  // Takes over what the game has changed on bodies and colliders.
  void CatchUpWithScene();
  // Simulates, then tells the listeners of the contacts that began and ended.
  void Step(float seconds);
  // Puts the nodes that far between the last two steps.
  void Show(float fractionOfStep);

  b2Body& CreateBody();
  // The one static body, at the origin, which carries every collider that has no Rigidbody.
  b2Body& Ground() { return *ground_; }
  void SeparateLayers(int layerA, int layerB);
  void SetLayerFriction(int layerA, int layerB, float friction);
  LayerMask LayersMeeting(int layer) const { return static_cast<LayerMask>(~separated_.at(layer)); }

 private:
  friend class Collider;
  friend class Joint;
  friend class Rigidbody;

  class Contacts;

  std::unique_ptr<Contacts> contacts_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Joint>> joints_;
  std::array<LayerMask, 16> separated_{};
  // Per pair of layers: the friction of their contacts, or below 0 for what their colliders mix.
  std::array<std::array<float, 16>, 16> friction_{};
  int collidersMade_ = 0;
};

}  // namespace yumblet
