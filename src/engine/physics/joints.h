#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

class b2Joint;
struct b2JointDef;

namespace yumblet {

// Holds the Rigidbody of its node for as long as it runs. It takes hold at the next step, where the bodies are then.
// The fields of all joints may change at any time.
class Joint : public Component {
 public:
  ~Joint() override;

 protected:
  static b2Body& BodyOf(Rigidbody& rigidbody) { return rigidbody.Body(); }

  virtual void TakeHold(b2Body& body) = 0;
  virtual void Tune() = 0;
  void Create(b2JointDef& definition);

  b2Joint* joint_ = nullptr;

 private:
  friend class PhysicsWorld;

  void Awake() override;

  void ApplyFields();
  void LetGo();
};

// Pulls the body's origin towards a point of the world, as a spring would.
class TargetJoint : public Joint {
 public:
  // The body's own place, unless set before the joint takes hold.
  Vec2 Target() const { return target_.value_or(GetNode().WorldPosition()); }
  void SetTarget(Vec2 target) { target_ = target; }

  float maxForce = 1000;
  float frequency = 5;
  float dampingRatio = 1;

 private:
  void TakeHold(b2Body& body) override;
  void Tune() override;

  std::optional<Vec2> target_;
};

struct AngleLimits {
  float min = 0;
  float max = 0;
};

// Pins the body to another, or to the world, at its node's origin. Unlike all other angles a hinge's run clockwise,
// from how the two lay when it took hold.
class HingeJoint : public Joint {
 public:
  float Angle() const;

  Ref<Rigidbody> connectedBody;
  std::optional<AngleLimits> limits;
  bool useMotor = false;
  // In degrees a second.
  float motorSpeed = 0;
  float maxMotorTorque = 10000;

 private:
  void TakeHold(b2Body& body) override;
  void Tune() override;
};

}  // namespace yumblet
