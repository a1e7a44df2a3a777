/*
 * Creates Box2D joints late and keeps them tuned. PhysicsWorld calls ApplyFields in each step,
 * after the bodies have caught up with the scene. That lets go if the joint or its Rigidbody no
 * longer runs, calls TakeHold if there is no joint yet, and then Tune, which copies the fields
 * over.
 */
#include "engine/physics/joints.h"

#include "engine/physics/box2d.h"
#include "engine/physics/physics_world.h"

namespace yumblet {

Joint::~Joint() { LetGo(); }

void Joint::Awake() { PhysicsWorld::Current().joints_.emplace_back(this); }

void Joint::Create(b2JointDef& definition) {
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = definition.bodyB->GetWorld()->CreateJoint(&definition);
  definition.bodyB->SetAwake(true);
}

void Joint::LetGo() {
  // If Box2D destroyed the joint along with a body, SayGoodbye has set this to null, and there is
  // nothing left to destroy.
  if (b2Joint* const joint = std::exchange(joint_, nullptr)) joint->GetBodyB()->GetWorld()->DestroyJoint(joint);
}

void Joint::ApplyFields() {
  auto* const rigidbody = IsRunning() ? GetNode().Get<Rigidbody>() : nullptr;
  if (!rigidbody) return LetGo();
  if (!joint_) TakeHold(rigidbody->Body());
  Tune();
}

void TargetJoint::TakeHold(b2Body& body) {
  b2MouseJointDef definition;
  definition.bodyA = &PhysicsWorld::Current().Ground();
  definition.bodyB = &body;
  // The ground carries all fixed colliders, and the first target is where the joint grips.
  definition.collideConnected = true;
  definition.target = body.GetPosition();
  Create(definition);
  // Without a target set earlier, the body's present place is fixed as the target, so the spring
  // holds it there.
  target_ = target_.value_or(FromBox2d(body.GetPosition()));
}

void TargetJoint::Tune() {
  auto& joint = static_cast<b2MouseJoint&>(*joint_);
  float stiffness = 0;
  float damping = 0;
  // The stiffness that gives a frequency depends on the masses of the bodies, so it is worked out
  // anew each time.
  b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
  joint.SetMaxForce(maxForce);
  joint.SetTarget(ToBox2d(Target()));
}

float HingeJoint::Angle() const {
  return joint_ ? -Degrees(static_cast<b2RevoluteJoint&>(*joint_).GetJointAngle()) : 0;
}

void HingeJoint::TakeHold(b2Body& body) {
  b2RevoluteJointDef definition;
  // Takes the present angle between the two as zero.
  definition.Initialize(connectedBody ? &BodyOf(*connectedBody) : &PhysicsWorld::Current().Ground(), &body,
                        body.GetPosition());
  // A body pinned to the world must still hit the fixed colliders, which belong to the ground.
  definition.collideConnected = !connectedBody;
  Create(definition);
}

void HingeJoint::Tune() {
  auto& joint = static_cast<b2RevoluteJoint&>(*joint_);
  joint.EnableLimit(limits.has_value());
  // Box2D's angles run the other way, so the ends swap: -30 to 90 becomes -90 to 30.
  if (limits) joint.SetLimits(-Radians(limits->max), -Radians(limits->min));
  joint.EnableMotor(useMotor);
  joint.SetMotorSpeed(-Radians(motorSpeed));
  joint.SetMaxMotorTorque(maxMotorTorque);
}

}  // namespace yumblet
