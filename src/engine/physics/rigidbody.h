#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace yumblet {

enum class BodyType { Static, Kinematic, Dynamic };

// Lets physics move its node, with the colliders on the node and below it. The node shows the body between its last
// two steps, so that it moves smoothly at any frame rate; moving the node puts the body there. The node may be scaled
// and mirrored, but its parents must not be mirrored. The fields may change at any time.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyType bodyType = BodyType::Dynamic) : type(bodyType) {}
  ~Rigidbody() override;

  // As of the last step, which the node trails a little.
  Vec2 Position();
  float Rotation();
  void SetRotation(float degrees);

  Vec2 Velocity();
  void SetVelocity(Vec2 velocity);
  // In degrees a second.
  float AngularVelocity();
  void SetAngularVelocity(float degrees);

  // These act during the next step only.
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  BodyType type;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05F;
  // Acts during every step.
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
  void ApplyFields();
  void ApplyMass();
  void BeginStep();
  void Show(float fractionOfStep);
  Pose BodyPose() const;
  Pose NodePose() const;

  b2Body* body_ = nullptr;
  Pose previous_;
  Pose shown_;
};

}  // namespace yumblet
