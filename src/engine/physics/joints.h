#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

class b2Joint;
struct b2JointDef;

namespace yumblet {

// Holds the Rigidbody of its node for as long as it runs. It takes hold at the next step, where the bodies are then.
// The fields of all joints may change at any time. The units are the Rigidbody's: world units, newtons, newton metres,
// seconds and degrees.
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

  // In newtons: the most that the spring pulls with, however far the target.
  float maxForce = 1000;
  // The spring's own frequency in hertz, and its damping, where 1 is critical and 0 none.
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
  // In degrees; 0 until it has taken hold.
  float Angle() const;

  // None pins the body to the world.
  Ref<Rigidbody> connectedBody;
  // In degrees, the least and the most that Angle may reach.
  std::optional<AngleLimits> limits;
  bool useMotor = false;
  // In degrees a second, clockwise as the angle is.
  float motorSpeed = 0;
  // In newton metres: the most that the motor turns with to keep its speed.
  float maxMotorTorque = 10000;

 private:
  void TakeHold(b2Body& body) override;
  void Tune() override;
};

}  // namespace yumblet
