#include "game/garden/claw/claw_templates.h"

#include <algorithm>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/claw_effects.h"
#include "game/garden/claw/claw_propeller_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

// All that tells one claw from another. `scripts/bench claw` shows what a change does to the catch rates.
struct ClawModel {
  const char* key;
  // What each joint of a grip withstands before it gives.
  float gripTorque;
  float liftingGripPower;
  float liftSpeed;
  bool rigidHingeJointOnLift;
};

constexpr ClawModel kModels[] = {
    {"claw_normal", 83, 30, 270, false},
    {"claw_super", 92, 31, 280, false},
    {"claw_ultra", 106, 33, 290, false},
    {"claw_master", 260, 60, 330, true},
};

// The whole drone weighs 30. Under this drag it is up to speed in a quarter of a second and sinks at 1.4 units a
// second. The air holds it harder sideways, so that it flies sideways at 1.2 and stops within a fifth of a unit of
// where the finger lifts. Hovering, it follows its target closely, and that moves at 2 units a second.
constexpr float kHolderMass = 18;
constexpr float kLimbMass = 2.4F;
constexpr float kDrag = 3.6F;
constexpr float kSideDrag = 60;
// Pulled a tenth of a unit from its station, the drone comes back in about a third of a second.
constexpr float kStationStiffness = 400;
constexpr float kStationReach = 0.35F;
// Steered with a monster between its open grips, it flies sideways at 0.4 units a second.
constexpr float kGentleSideDrag = 340;
constexpr float kDropSpeed = 150;
constexpr float kHorizontalSpeed = 200;
constexpr float kHoverHeight = 4.6F;
constexpr float kHoverStiffness = 6;

// The torques that keep it upright, for each degree of tilt and each degree a second.
constexpr float kGyroSpring = 12;
constexpr float kGyroDamping = 1.4F;

// In degrees outwards from how the grips are drawn.
constexpr AngleLimits kShoulderRange{-3, 19};
constexpr AngleLimits kKneeRange{-10, 11};
constexpr float kGrabbingGripPower = 30;
constexpr float kGripFriction = 0.4F;
// From the holder: a monster that reaches into this is in the claw. It begins well above the open grips' tips, so that
// by the time a monster is seen to be in, its middle is up between the tips: grips that close at once then take it
// round its middle, where if it were seen at their tips they would squeeze its top and push it out below.
constexpr Rect kGrabArea{{-0.25F, -1.1F}, {0.25F, -0.5F}};

// Rights the holder, which every bump and struggle tilts.
class Gyro : public Component {
  void FixedUpdate() override {
    Rigidbody& body = *GetNode().Get<Rigidbody>();
    body.AddTorque(-kGyroSpring * body.Rotation() - kGyroDamping * body.AngularVelocity());
  }
};

// Holds the drone back sideways, by its speed, so that it does not drift on after the finger lifts. With a monster
// between its open grips it flies gently: steered, it takes the monster along slowly, where at full speed its arm swept
// it off its ledge before the player had let go, as players who hold on after the contact do. Not steered, it keeps its
// station: it flies to stay over where that monster was when the keeping began, with a force that gives out a little
// way off. The grips then stand round the monster on both sides, and its hops in panic shake the drone and no more,
// where each would push it a little further along the ledge, until it went over the brink with the monster. Something
// harder, such as a bump or a blast, still moves it.
class Keel : public Component {
  void FixedUpdate() override {
    Rigidbody& body = *GetNode().Get<Rigidbody>();
    const ClawController& claw = *GetNode().GetInParent<ClawController>();
    float force = -kSideDrag * body.Velocity().x;
    if (claw.IsOverMonster() && !claw.IsSteered()) {
      // The station is over the monster that the claw holds on to, which changes when that one leaves another inside.
      if (!station_ || stationOf_ != claw.monsterGrabbed) {
        stationOf_ = claw.monsterGrabbed;
        station_ = claw.monsterGrabbed->rb->Position().x;
      }
      force -= kStationStiffness * std::clamp(body.Position().x - *station_, -kStationReach, kStationReach);
    } else {
      station_.reset();
      stationOf_ = nullptr;
      if (claw.IsOverMonster()) force -= kGentleSideDrag * body.Velocity().x;
    }
    body.AddForce({force, 0});
  }

  std::optional<float> station_;
  Ref<Monster> stationOf_;
};

// One body of the drone. Only the holder feels gravity, so that the limbs do not hang on their motors.
Rigidbody& AddPart(Node& root, std::string name, const Sprite& sprite, Vec2 at) {
  Node& part = root.AddChild(std::move(name), at);
  part.tag = kClawTag;
  Collider& collider = AddSolid(part, sprite, Layers::kClaw);
  collider.group = 1;
  collider.friction = kGripFriction;
  AddPicture(part, sprite, Vec2(0), Depth::kClaw);
  auto& body = part.Add<Rigidbody>();
  body.mass = kLimbMass;
  body.drag = kDrag;
  body.gravityScale = 0;
  return body;
}

HingeJoint& Hinge(Rigidbody& part, Rigidbody& to, AngleLimits limits) {
  auto& hinge = part.GetNode().Add<HingeJoint>();
  hinge.connectedBody = to;
  hinge.limits = limits;
  return hinge;
}

// `side` is -1 for the left and 1 for the right.
std::vector<Ref<HingeJoint>> AddGrip(Node& root, const ClawModel& model, Rigidbody& holder, float side) {
  const std::string key = model.key;
  const Vec2 mirror(side, 1);
  const auto addSegment = [&](const char* name, const Sprite& sprite, Vec2 at, Rigidbody& to, AngleLimits range) {
    Rigidbody& segment = AddPart(root, fmt::format("{} {}", side < 0 ? "Left" : "Right", name), sprite, at * mirror);
    segment.GetNode().scale = mirror;
    HingeJoint& hinge = Hinge(segment, to, side < 0 ? range : AngleLimits{-range.max, -range.min});
    hinge.useMotor = true;
    hinge.maxMotorTorque = model.gripTorque;
    return Ref(hinge);
  };
  const Sprite upperSprite = key + "_grip_upper";
  const Vec2 shoulderAt = Sprite(key + "_body").Point("hinge_right");
  const Ref<HingeJoint> shoulder = addSegment("Upper Grip", upperSprite, shoulderAt, holder, kShoulderRange);
  const Ref<HingeJoint> knee = addSegment("Lower Grip", key + "_grip_lower", shoulderAt + upperSprite.Point("hinge"),
                                          *shoulder->GetNode().Get<Rigidbody>(), kKneeRange);
  return {shoulder, knee};
}

void AddPropeller(Node& root, const std::string& key, Rigidbody& holder) {
  Rigidbody& propeller = AddPart(root, "Propeller", key + "_propeller", Sprite(key + "_body").Point("propeller"));
  Hinge(propeller, holder, {0, 0});
  Node& node = propeller.GetNode();
  node.Add<ClawPropellerController>();
  const auto spin = [&blades = *node.Children().front()](float t) { blades.scale.x = 0.65F + 0.35F * Wave(t, 9); };
  node.Add<Animator>().AddState("spin", {spin});
}

Rigidbody& AddHolder(Node& root, const Sprite& sprite, ClawController& claw) {
  Rigidbody& holder = AddPart(root, "Holder", sprite, Vec2(0));
  holder.mass = kHolderMass;
  holder.gravityScale = 1;
  holder.constantForce.y = kHolderMass * Physics::kGravity;
  Node& node = holder.GetNode();
  node.Add<Gyro>();
  node.Add<Keel>();
  AddTrigger(node, "Grab Area", kGrabArea, Layers::kClaw).tag = kClawTag;

  claw.holderRB = holder;
  claw.holderTJ = node.Add<TargetJoint>();
  claw.holderTJ->SetTarget({0, kHoverHeight});
  claw.holderTJ->frequency = kHoverStiffness;
  claw.connector = node.AddChild("Connector", {0, -0.4F});
  claw.indicatorLightSprite = AddPicture(node, "indicator_green", sprite.Point("light"), Depth::kClaw);
  return holder;
}

void BuildClaw(Node& root, const ClawModel& model) {
  const std::string key = model.key;
  root.position.y = ClawController::kStartHeight;
  auto& claw = root.Add<ClawController>();
  claw.grabbingGripPower = kGrabbingGripPower;
  claw.liftingGripPower = model.liftingGripPower;
  claw.liftSpeed = model.liftSpeed;
  claw.horizontalSpeed = kHorizontalSpeed;
  claw.dropSpeed = kDropSpeed;
  claw.rigidHingeJointOnLift = model.rigidHingeJointOnLift;

  Rigidbody& holder = AddHolder(root, key + "_body", claw);
  claw.leftGrips = AddGrip(root, model, holder, -1);
  claw.rightGrips = AddGrip(root, model, holder, 1);
  // The holder covers the roots of the grips.
  holder.GetNode().SetAsLastSibling();
  AddPropeller(root, key, holder);
}

}  // namespace

void RegisterClaws() {
  for (const ClawModel& model : kModels)
    Templates::Register(model.key, [&model](Node& root) { BuildClaw(root, model); });
  Templates::Register("tutorial_guide_arrow", BuildGuideArrow);
}

}  // namespace yumblet
