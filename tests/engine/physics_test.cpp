/*
 * Simulates small physical scenes and compares the outcome with figures worked out by hand.
 * Colliders alone serve as fixed scenery, a Rigidbody makes a crate move, and a Witness on the
 * crate records its contacts. The driver advances game time, so a run of several seconds needs no
 * waiting. Two tests play the same scene twice and demand equal results, which rests on the
 * simulation being repeatable.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

// Contacts are appended in the order they are reported, so a repeated or missing one changes the
// string. A fragile witness destroys its own node from inside the contact callback.
struct Witness : Component, ContactListener {
  void OnCollisionEnter(const Collision& collision) override {
    seen += "hit " + collision.other.GetNode().name + ' ';
    impulse = collision.impulse;
    if (isFragile) GetNode().Destroy();
  }
  void OnTriggerEnter(Collider& other) override { seen += "enter " + other.GetNode().name + ' '; }
  void OnTriggerExit(Collider& other) override { seen += "exit " + other.GetNode().name + ' '; }

  std::string seen;
  float impulse = 0;
  bool isFragile = false;
};

Collider& AddFixed(std::string name, Shape shape) {
  return Node::Create(std::move(name)).Add<Collider>(std::move(shape));
}

// The position is set before the collider and body are added.
Rigidbody& AddCrate(Vec2 at) {
  Node& node = Node::Create("Crate");
  node.position = at;
  node.Add<Collider>(Shape::Box({1, 1}));
  return node.Add<Rigidbody>();
}

TEST(Physics, AFallingBodyReportsTriggersAndItsLandingOnce) {
  EngineDriver game;
  AddFixed("Floor", Shape::Box({10, 1}, {0, -1}));
  AddFixed("Gate", Shape::Box({10, 1}, {0, 3})).isTrigger = true;
  Rigidbody& crate = AddCrate({0, 5});
  crate.mass = 2;
  const Witness& witness = crate.GetNode().Add<Witness>();
  game.Run(3);
  EXPECT_EQ(witness.seen, "enter Gate exit Gate hit Floor ");
  // The crate's lower side falls from 4.5 to the floor's top at -0.5, which is 5 units. The speed
  // is then sqrt(2 * g * 5), and the landing impulse is mass times speed.
  EXPECT_NEAR(witness.impulse, 2 * std::sqrt(2 * Physics::kGravity * 5), 1);
}

TEST(Physics, TurningRoundInsideATriggerIsNoExit) {
  EngineDriver game;
  AddFixed("Zone", Shape::Circle(3)).isTrigger = true;
  Rigidbody& crate = AddCrate({0, 0});
  crate.mass = 10;
  // 98.1 upwards balances a mass of 10 under a gravity of 9.81, so the crate floats in the zone.
  crate.constantForce = {0, 98.1F};
  const Witness& witness = crate.GetNode().Add<Witness>();
  for (int turn = 0; turn < 10; ++turn) {
    game.Run(0.2F);
    // Mirroring the node changes its shape inside the zone; this must not be reported as an exit
    // and a new entry.
    crate.GetNode().scale.x *= -1;
  }
  EXPECT_EQ(witness.seen, "enter Zone ");
  EXPECT_NEAR(crate.Position().y, 0, 0.01);
}

TEST(Physics, SurvivesWhatBox2dAbortsOn) {
  EngineDriver game;
  // Three points on one line enclose no area, the chain below repeats a point, and the next crate
  // is scaled to nothing.
  AddFixed("Flat", Shape::Polygon({{0, 0}, {1, 0}, {2, 0}}));
  AddFixed("Floor", Shape::Chain({{5, -1}, {5, -1}, {-5, -1}}));
  AddCrate({3, 0}).GetNode().scale = Vec2(0);
  const Ref<Node> fragile = AddCrate({0, 0}).GetNode();
  fragile->Add<Witness>().isFragile = true;
  // The joint pulls the crate into the floor, so it is destroyed on contact while a joint still
  // holds it.
  fragile->Add<TargetJoint>().SetTarget({0, -3});
  // A ray of zero length has no direction to follow, but still finds the collider it starts in.
  EXPECT_EQ(Physics::Raycast({0, 0}, {0, -1}, 0).collider, fragile->Get<Collider>());
  game.Run(2);
  EXPECT_FALSE(fragile);
}

TEST(Physics, RaysFindTheNearestColliderOfTheirLayers) {
  EngineDriver game;
  AddFixed("Near", Shape::Circle(0.5F, {0, -2})).GetNode().layer = 8;
  AddFixed("Far", Shape::Box({2, 1}, {0, -4}));
  // The circle's top is at -2 + 0.5 = -1.5 and the box's at -4 + 0.5 = -3.5. The mask leaves out
  // layer 8, so the second ray passes the circle. The last ray ends at -1, short of both.
  EXPECT_NEAR(Physics::Raycast({0, 0}, {0, -1}, 9).point.y, -1.5, 0.01);
  EXPECT_NEAR(Physics::Raycast({0, 0}, {0, -1}, 9, MaskOf(0)).point.y, -3.5, 0.01);
  EXPECT_FALSE(Physics::Raycast({0, 0}, {0, -1}, 1));
}

TEST(Physics, AFrictionSetBetweenTwoLayersTakesThePlaceOfTheirCollidersOwn) {
  EngineDriver game;
  constexpr float kSlope = 25;
  Node& slope = AddFixed("Slope", Shape::Box({20, 1})).GetNode();
  slope.rotation = kSlope;
  slope.Get<Collider>()->friction = 0.8F;
  const auto crateOn = [&slope](float x, int layer) {
    // A local height of 1 is half the slope's thickness plus half the crate, so the crate starts
    // resting on the surface.
    Rigidbody& crate = AddCrate(slope.WorldTransform() * Vec2(x, 1));
    crate.GetNode().rotation = kSlope;
    crate.GetNode().layer = layer;
    crate.GetNode().Get<Collider>()->friction = 0.8F;
    return Ref(crate);
  };
  const Ref<Rigidbody> rough = crateOn(-3, 3);
  const Ref<Rigidbody> smooth = crateOn(3, 4);
  game.Run(1);
  const Vec2 roughAt = rough->Position();
  const Vec2 smoothAt = smooth->Position();
  // Set while they already rest on the slope.
  Physics::SetLayerFriction(4, 0, 0.1F);
  game.Run(1);
  // A body stays put while friction exceeds the tangent of the slope, about 0.47 for 25 degrees:
  // 0.8 holds and 0.1 does not. At 0.1 it gains about 9.81 * (0.42 - 0.09) = 3.3 a second, or 1.6
  // units in the first.
  EXPECT_NEAR(glm::distance(rough->Position(), roughAt), 0, 0.01);
  EXPECT_GT(glm::distance(smooth->Position(), smoothAt), 1);
}

TEST(Physics, AMotorTurnsItsHingeClockwiseUpToTheLimit) {
  EngineDriver game;
  Rigidbody& crate = AddCrate({0, 0});
  HingeJoint& hinge = crate.GetNode().Add<HingeJoint>();
  hinge.limits = {0, 45};
  hinge.useMotor = true;
  hinge.motorSpeed = 30;
  game.Run(1);
  // Clockwise is negative for the body's rotation but positive for the hinge's angle. At 30
  // degrees a second, three seconds would give 90, so the limit of 45 is what stops it.
  EXPECT_NEAR(crate.Rotation(), -30, 1);
  game.Run(2);
  EXPECT_NEAR(hinge.Angle(), 45, 2.5);
}

// Reads change nothing, so a run that reads a body all the time goes as one that never does.
TEST(Physics, ReadingABodyTellsWhereTheGameHasPutItAndChangesNothing) {
  const auto play = [](bool isWatched) {
    EngineDriver game;
    AddFixed("Floor", Shape::Box({10, 1}, {0, -1}));
    Rigidbody& crate = AddCrate({0, 3});
    const Rigidbody& watched = crate;
    EXPECT_EQ(watched.Position(), Vec2(0, 3));
    EXPECT_EQ(watched.Velocity(), Vec2(0));
    game.Run(3);
    crate.GetNode().position = {2, 4};
    crate.GetNode().rotation = 30;
    if (isWatched) {
      // The node was moved by hand and no frame has run yet, but the body must already read the
      // new place, and the move must not count as velocity.
      EXPECT_EQ(watched.Position(), Vec2(2, 4));
      EXPECT_FLOAT_EQ(watched.Rotation(), 30);
      EXPECT_NEAR(watched.Velocity().y, 0, 0.01);
    }
    for (int frame = 0; frame < 60; ++frame) {
      game.Step();
      if (isWatched) EXPECT_TRUE(watched.Position().y > -0.1F && watched.Velocity().y < 0.1F);
    }
    return crate.GetNode().position;
  };
  // Exact equality is meant: a read that woke or moved the body even slightly would show in the
  // final position.
  EXPECT_EQ(play(true), play(false));
}

// A pillar let go leaning past the point at which it would topple, weighted as its shape is, low, or low and then let
// be again.
TEST(Physics, APillarWeightedLowRightsItselfAndOneWeightedAsItsShapeFalls) {
  const auto lean = [](std::optional<Vec2> weight, bool isWeightTakenOff) {
    EngineDriver game;
    AddFixed("Floor", Shape::Box({10, 1}, {0, -1}));
    Node& node = Node::Create("Pillar");
    // Tilted by 35 degrees, the lowest corner lies 0.5 * sin 35 + cos 35 = 1.11 below the centre,
    // at about -0.49, just above the floor's top at -0.5.
    node.position = {0, 0.62F};
    node.rotation = 35;
    node.Add<Collider>(Shape::Box({1, 2}));
    Rigidbody& pillar = node.Add<Rigidbody>();
    pillar.mass = 5;
    pillar.centerOfMass = weight;
    game.Step();
    if (isWeightTakenOff) pillar.centerOfMass.reset();
    game.Run(3);
    return std::abs(pillar.Rotation());
  };
  // With its weight in the middle the pillar topples beyond atan(0.5 / 1) = 27 degrees, so 35
  // falls. Weight 0.8 lower is only 0.2 above the base, and the limit becomes atan(0.5 / 0.2) =
  // 68. Clearing the value must bring back the shape's own centre.
  EXPECT_GT(lean({}, false), 80);
  EXPECT_LT(lean(Vec2(0, -0.8F), false), 1);
  EXPECT_GT(lean(Vec2(0, -0.8F), true), 80);
}

TEST(Physics, FiftyStepsASecondMoveEvenlyAtSixtyFrames) {
  EngineDriver game;
  Rigidbody& crate = AddCrate({0, 0});
  crate.gravityScale = 0;
  crate.SetVelocity({6, 0});
  game.Run(0.1F);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = crate.GetNode().position.x;
    game.Step();
    // 6 units a second are 0.1 a frame at 60 frames, but 0.12 a step at 50 steps. Shown without
    // smoothing, the crate would move 0.12 in most frames and not at all in others.
    ASSERT_NEAR(crate.GetNode().position.x - before, 0.1, 0.001);
  }
}

TEST(Engine, OneSeedGivesTheSameRunTwice) {
  const auto play = [](uint64_t seed) {
    EngineDriver game({.seed = seed});
    AddFixed("Floor", Shape::Box({20, 1}, {0, -1}));
    std::vector<Ref<Rigidbody>> crates;
    Node::Create("Spawner").Add<Component>().InvokeRepeating(
        "spawn", Seconds(0), 0.2F, [&] { crates.emplace_back(AddCrate({Random().Range(-1.F, 1.F), 6})); });
    game.Run(4);
    std::vector<Vec2> places;
    places.reserve(crates.size());
    for (const Ref<Rigidbody> crate : crates) places.push_back(crate->Position());
    return places;
  };
  EXPECT_EQ(play(7), play(7));
  // A second seed must give another result, or the first check would also pass with the seed
  // ignored.
  EXPECT_NE(play(7), play(8));
}

TEST(FollowCamera, StaysInsideItsConfiner) {
  EngineDriver game;
  Camera& camera = Node::Create("Camera").Add<Camera>();
  FollowCamera& view = Node::Create("View").Add<FollowCamera>();
  view.follow = AddCrate({2, 0}).GetNode();
  // The crate at x = 2 has no floor and falls more than 100 units in five seconds. The view must
  // stop with its lower edge at -20, and it stays centred at 0 because the confiner leaves it no
  // room sideways.
  view.confiner = Rect{{-3.6F, -20}, {3.6F, 6.4F}};
  camera.GetNode().Add<CameraDirector>().cameras = {view};
  game.Run(5);
  EXPECT_NEAR(camera.View().min.y, -20, 0.001);
  EXPECT_NEAR(camera.View().Center().x, 0, 0.001);
}

}  // namespace
}  // namespace yumblet
