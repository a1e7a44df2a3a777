/*
 * Joins a scene node to a Box2D body and carries poses both ways. Body() makes the body on first
 * use and takes over the type and any node movement, which it finds by comparing the node with
 * shown_. BeginStep() sets the mass and notes the starting pose in previous_, and Show() then
 * places the node between that pose and the body's present one. BeginStep() and Show() use body_
 * unchecked, so Body() must have run before them.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/box2d.h"
#include "engine/physics/physics_world.h"

namespace yumblet {

Rigidbody::~Rigidbody() {
  if (body_) body_->GetWorld()->DestroyBody(body_);
}

void Rigidbody::Awake() { PhysicsWorld::Current().bodies_.emplace_back(this); }

Rigidbody::Pose Rigidbody::BodyPose() const { return {FromBox2d(body_->GetPosition()), Degrees(body_->GetAngle())}; }

Rigidbody::Pose Rigidbody::NodePose() const { return {GetNode().WorldPosition(), GetNode().WorldRotation()}; }

b2Body& Rigidbody::Body() {
  const bool isNew = !body_;
  if (isNew) body_ = &PhysicsWorld::Current().CreateBody();
  body_->SetType(type == BodyType::Dynamic  ? b2_dynamicBody
                 : type == BodyType::Static ? b2_staticBody
                                            : b2_kinematicBody);

  const Pose wanted = NodePose();
  if (!isNew && wanted == shown_) return *body_;
  // Whichever half the game left alone keeps the body's exact value rather than the node's trailing one.
  Pose pose = BodyPose();
  // Only the moved half is replaced: a node shifted to (3, 0) but not turned keeps the body's own
  // angle. Setting previous_ as well makes the node jump there instead of gliding from the old
  // place.
  if (isNew || wanted.position != shown_.position) previous_.position = pose.position = wanted.position;
  if (isNew || wanted.rotation != shown_.rotation) previous_.rotation = pose.rotation = wanted.rotation;
  shown_ = wanted;
  body_->SetTransform(ToBox2d(pose.position), Radians(pose.rotation));
  // SetTransform alone leaves a sleeping body asleep, hanging wherever it was put.
  body_->SetAwake(true);
  return *body_;
}

void Rigidbody::ApplyFields() {
  b2Body& body = Body();
  body.SetEnabled(IsRunning());
  // Must compare before the new scale is stored. Waking without a change would keep the body from
  // ever falling asleep.
  if (body.GetGravityScale() != gravityScale) body.SetAwake(true);
  body.SetGravityScale(gravityScale);
  body.SetLinearDamping(drag);
  body.SetAngularDamping(angularDrag);
  body.SetFixedRotation(freezeRotation);
  body.SetBullet(isBullet);
}

// The shapes decide only how the mass is spread.
void Rigidbody::ApplyMass() {
  if (type != BodyType::Dynamic) return;
  std::optional<b2Vec2> center;
  if (centerOfMass) {
    // The body has no scale: its colliders carry that of the node and those above it.
    Vec2 scale(1);
    // A node scaled by 2 under a parent scaled by 3 puts a centre of (0, -0.5) at (0, -3).
    for (const Node* above = &GetNode(); above; above = above->Parent()) scale *= above->scale;
    center = ToBox2d(*centerOfMass * scale);
  }
  if (body_->GetMass() == mass && (center ? body_->GetLocalCenter() == *center : !isCenterMoved_)) return;
  // Brings back the colliders' own centre before the spread is read below.
  if (!center && isCenterMoved_) body_->ResetMassData();
  isCenterMoved_ = center.has_value();
  b2MassData spread{};
  body_->GetMassData(&spread);
  // About the centre of the mass, which the shapes' inertia about the body's origin includes.
  const float spin =
      spread.mass > 0 ? (spread.I - spread.mass * b2Dot(spread.center, spread.center)) * mass / spread.mass : 0;
  if (center) spread.center = *center;
  spread.mass = mass;
  // Box2D wants the inertia about the body's origin. Shapes of mass 2, centre (1, 0) and inertia 5
  // have 3 about their centre; a mass of 4 makes that 6, and 6 + 4 * 1 gives 10.
  spread.I = spin + mass * b2Dot(spread.center, spread.center);
  body_->SetMassData(&spread);
}

void Rigidbody::BeginStep() {
  ApplyMass();
  previous_ = BodyPose();
  // A zero force is skipped because applying it would still wake the body.
  if (constantForce != Vec2(0)) body_->ApplyForceToCenter(ToBox2d(constantForce), true);
}

void Rigidbody::Show(float fractionOfStep) {
  if (type == BodyType::Static || !IsRunning()) return;
  const Pose pose = BodyPose();
  if (type == BodyType::Kinematic && pose == previous_) return;
  GetNode().SetWorldPosition(glm::mix(previous_.position, pose.position, fractionOfStep));
  // Box2D does not wrap its angle at a full turn, so mixing 350 with 370 turns 20 degrees.
  GetNode().SetWorldRotation(glm::mix(previous_.rotation, pose.rotation, fractionOfStep));
}

// Has to choose each half as Body() does, or a read would disagree with where the next use puts
// the body.
Rigidbody::Pose Rigidbody::CurrentPose() const {
  const Pose wanted = NodePose();
  if (!body_) return wanted;
  Pose pose = BodyPose();
  if (wanted.position != shown_.position) pose.position = wanted.position;
  if (wanted.rotation != shown_.rotation) pose.rotation = wanted.rotation;
  return pose;
}

Vec2 Rigidbody::Position() const { return CurrentPose().position; }

float Rigidbody::Rotation() const { return CurrentPose().rotation; }

void Rigidbody::SetRotation(float degrees) { GetNode().SetWorldRotation(degrees); }

// A body that is made static stands still.
Vec2 Rigidbody::Velocity() const {
  // The Box2D body keeps its old type and speed until the next Body() call, so the field is
  // checked too.
  return body_ && type != BodyType::Static ? FromBox2d(body_->GetLinearVelocity()) : Vec2(0);
}

// Body() applies a changed type first, as Box2D ignores a velocity given to a static body.
void Rigidbody::SetVelocity(Vec2 velocity) { Body().SetLinearVelocity(ToBox2d(velocity)); }

float Rigidbody::AngularVelocity() const {
  return body_ && type != BodyType::Static ? Degrees(body_->GetAngularVelocity()) : 0;
}

void Rigidbody::SetAngularVelocity(float degrees) { Body().SetAngularVelocity(Radians(degrees)); }

void Rigidbody::AddForce(Vec2 force) { Body().ApplyForceToCenter(ToBox2d(force), true); }

void Rigidbody::AddTorque(float torque) { Body().ApplyTorque(torque, true); }

}  // namespace yumblet
