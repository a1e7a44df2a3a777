#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace yumblet {

enum class BodyType { Static, Kinematic, Dynamic };

// Lets physics move its node, with the colliders on the node and below it. The node shows the body between its last
// two steps, so that it moves smoothly at any frame rate; moving the node puts the body there. The node may be scaled
// and mirrored, but its parents must not be mirrored. The fields may change at any time.
//
// Units: lengths are world units (metres to the physics, so gravity is 9.81 units a second squared), masses kilograms,
// forces newtons, torques newton metres, times seconds, and angles degrees, counterclockwise.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyType bodyType = BodyType::Dynamic) : type(bodyType) {}
  ~Rigidbody() override;

  // The reads change nothing: not the body, nor whether it sleeps. They tell where the body is as of the last step,
  // which the node trails a little, or where the game has put the node since.
  Vec2 Position() const;
  float Rotation() const;
  void SetRotation(float degrees);

  // In units a second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // In degrees a second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees);

  // These act during the next step only, and wake the body. In newtons, and newton metres counterclockwise.
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  BodyType type;
  // In kilograms, whatever the size of the colliders: they decide only how it is spread.
  float mass = 1;
  // Where the mass is centred, in the node's own units, when not where the colliders put it: a body weighted low
  // stands up to a shove that would tip it over.
  std::optional<Vec2> centerOfMass;
  float gravityScale = 1;
  // Damping, a second: each step divides the velocity (the angular one) by 1 plus this times the step's length.
  float drag = 0;
  float angularDrag = 0.05F;
  // In newtons, acting during every step.
  Vec2 constantForce{0};
  bool freezeRotation = false;
  // For a fast body, which would otherwise pass through other moving ones.
  bool isBullet = false;

 private:
  friend class Collider;
  friend class Joint;
  friend class PhysicsWorld;

  struct Pose {
    bool operator==(const Pose&) const = default;

    Vec2 position{0};
    float rotation = 0;
  };

  void Awake() override;

  // The body, made on first use and put wherever the game has moved the node.
  b2Body& Body();
  // Where the next use of the body will put it.
  Pose CurrentPose() const;
  void ApplyFields();
  void ApplyMass();
  void BeginStep();
  void Show(float fractionOfStep);
  Pose BodyPose() const;
  Pose NodePose() const;

  b2Body* body_ = nullptr;
  // The centre of mass was moved from where the colliders put it.
  bool isCenterMoved_ = false;
  Pose previous_;
  Pose shown_;
};

}  // namespace yumblet
