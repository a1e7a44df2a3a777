/*
 * Builds the playing field as a tree of nodes. Build's callback adds the cabinet, detectors, pegs,
 * bumpers, rotators and flippers, and last the ball with its gate and the spring. Where pieces go
 * and what the detectors cover is read from named shapes in the cabinet's sprite, so moving a peg
 * means changing that picture and not this code. AddPicture makes a visible child, MakeSolid gives
 * a node its collider, and the other helpers combine the two with the controllers. The ball has to
 * come before the spring, which is placed by the ball's position and keeps a reference to it.
 */
#include "game/prize_machine/table/prize_table.h"

#include <fmt/format.h>

#include "engine/physics/joints.h"
#include "engine/render/trail.h"
#include "game/prize_machine/table/ball_blocker_controller.h"
#include "game/prize_machine/table/ball_flipper_controller.h"
#include "game/prize_machine/table/ball_host.h"
#include "game/prize_machine/table/ball_rotator_controller.h"
#include "game/prize_machine/table/bumper_controller.h"
#include "game/prize_machine/table/launch_spring.h"
#include "game/prize_machine/table/prize_ball_controller.h"
#include "game/prize_machine/table/table_orders.h"

namespace yumblet {
namespace {

using PrizeTable::AddPicture;
using PrizeTable::Places;

// These decide the odds of the holes, as do the cabinet's shapes. After a change, run `scripts/bench prize`.
constexpr struct {
  float friction = 0.1F;
  float wallBounce = 0.5F;
  float pegBounce = 0.65F;
  // Above 1, so taken alone it returns more speed than came in: 10 becomes 10.5.
  float bumperBounce = 1.05F;
  float flipperBounce = 0.2F;
  // In degrees, and degrees a second. A flipper swings as far below the level as above it.
  float rotatorSpeed = 115;
  float flipperTilt = 32;
  float flipperSpeed = 430;
  // Heavy enough not to give way under the ball, and to be back for the next tap at once.
  float flipperMass = 4;
  float flipperGravityScale = 6;
} kTuning;

constexpr const char* kCabinet = "prize_cabinet";
constexpr float kOpenGateAngle = 53;
constexpr float kHeadBelowBall = 0.24F;

// Friction is the same for everything solid on the table; the pieces differ only in bounce.
void MakeSolid(Node& node, std::vector<Shape> shapes, float bounciness) {
  auto& collider = node.Add<Collider>(std::move(shapes));
  collider.friction = kTuning.friction;
  collider.bounciness = bounciness;
}

// The collider's outline comes from the same sprite that is shown, so a new picture also changes
// how the ball bounces.
Node& AddPiece(Node& table, std::string_view name, const Sprite& sprite, Vec2 at, float bounciness) {
  Node& piece = AddPicture(table, name, sprite, at, TableOrder::kPiece).GetNode();
  MakeSolid(piece, Shape::Of(sprite), bounciness);
  return piece;
}

// A trigger reports the ball without deflecting it. The ball tells detectors apart by tag and
// name, so both are part of the contract.
Node& AddDetector(Node& table, std::string name, const Shape& shape) {
  Node& detector = table.AddChild(std::move(name));
  detector.Add<Collider>(shape).isTrigger = true;
  return detector;
}

void AddDetectors(Node& table) {
  int number = 0;
  // The number goes up before it is used, so the first hole is "Prize Detector 1". A different
  // order of the shapes renumbers the holes.
  for (const Shape& hole : Shape::Of(kCabinet, "hole")) {
    AddDetector(table, fmt::format("Prize Detector {}", ++number), hole).tag = PrizeBallController::kHoleTag;
  }
  AddDetector(table, PrizeBallController::kAlmostJackpotZone, Shape::Of(kCabinet, "almost_jackpot").at(0));
  AddDetector(table, PrizeBallController::kSlowMotionZone, Shape::Of(kCabinet, "slow_motion").at(0));
}

void AddBumper(Node& table, Vec2 at) {
  Node& bumper = AddPiece(table, "Bumper", "prize_bumper", at, kTuning.bumperBounce);
  SpriteRenderer& litFace = AddPicture(bumper, "Lit", "prize_bumper_lit", Vec2(0), TableOrder::kPiece);
  // Fully transparent at first, so the plain face shows through until the alpha is raised.
  litFace.color.a = 0;
  bumper.Add<BumperController>(litFace);
}

void AddRotator(Node& table, Vec2 at) {
  Node& rotator = AddPiece(table, "Rotator", "prize_rotator", at, kTuning.wallBounce);
  rotator.Add<Rigidbody>(BodyType::Kinematic);
  // The side sets the direction: x = -1.5 gives 115, x = 1.5 gives -115, and so does x = 0.
  rotator.Add<BallRotatorController>(at.x < 0 ? kTuning.rotatorSpeed : -kTuning.rotatorSpeed);
}

// It is made raised, since a hinge measures from where it began, and falls to rest by its own weight.
void AddFlipper(Node& table, Vec2 at) {
  const bool isLeft = at.x < 0;
  const float side = isLeft ? 1 : -1;
  Node& flipper =
      AddPiece(table, isLeft ? "Left Flipper" : "Right Flipper", "prize_flipper", at, kTuning.flipperBounce);
  // One sprite serves both sides, mirrored for the right one.
  flipper.scale.x = side;
  flipper.rotation = side * kTuning.flipperTilt;
  auto& body = flipper.Add<Rigidbody>();
  body.mass = kTuning.flipperMass;
  body.gravityScale = kTuning.flipperGravityScale;
  auto& hinge = flipper.Add<HingeJoint>();
  const float swing = 2 * kTuning.flipperTilt;
  // A tilt of 32 gives a swing of 64. The left hinge may go from 0 to 64 and the right one from
  // -64 to 0, where 0 is the raised start. The motor speeds, -430 and 430, lead back to 0.
  hinge.limits = isLeft ? AngleLimits{0, swing} : AngleLimits{-swing, 0};
  hinge.motorSpeed = -side * kTuning.flipperSpeed;
  flipper.Add<BallFlipperController>(isLeft);
}

// The collider is on the gate and the picture on a child, so turning the picture does not turn the
// solid shape.
BallBlockerController& AddGate(Node& table) {
  Node& gate = table.AddChild("Ball Blocker", Places("gate").at(0));
  MakeSolid(gate, Shape::Of("prize_gate"), kTuning.wallBounce);
  Node& picture = AddPicture(gate, "Gate", "prize_gate", Vec2(0), TableOrder::kPiece).GetNode();
  picture.rotation = kOpenGateAngle;
  return gate.Add<BallBlockerController>(picture);
}

PrizeBallController& AddBall(Node& table, BallHost& host) {
  Node& node = AddPiece(table, "Ball", "prize_ball", Places("ball").at(0), 0);
  auto& ball = node.Add<PrizeBallController>();
  ball.sceneController = host;
  ball.ballBlockerController = AddGate(table);
  ball.spr = node.Get<SpriteRenderer>();
  ball.col = node.Get<Collider>();
  ball.rb = node.Add<Rigidbody>();
  // Checks the whole path of a step, so that a fast ball does not jump through a thin wall.
  ball.rb->isBullet = true;
  ball.trail = node.AddChild("Trail").Add<Trail>("trail");
  ball.trail->color = Color::Hex(0xfff3b0, 0.9F);
  ball.trail->sortingOrder = TableOrder::kTrail;
  return ball;
}

LaunchSpring& AddSpring(Node& table, PrizeBallController& ball) {
  const Vec2 headAt = ball.GetNode().position - Vec2(0, kHeadBelowBall);
  // The seat that holds the ball is a node of its own. The spring head below is only a picture,
  // and moving it leaves the seat in place.
  MakeSolid(table.AddChild("Ball Seat", headAt), Shape::Of("prize_plunger"), 0);
  auto& launcher = table.Add<LaunchSpring>();
  launcher.ball = ball;
  launcher.spring = AddPicture(table, "Spring", "prize_spring", Places("spring").at(0), TableOrder::kPiece).GetNode();
  launcher.springHead = AddPicture(table, "Spring Head", "prize_plunger", headAt, TableOrder::kPiece).GetNode();
  return launcher;
}

}  // namespace

LaunchSpring& PrizeTable::Build(Node& root, BallHost& host) {
  const auto build = [&host](Node& table) {
    Node& cabinet = AddPicture(table, "Cabinet", kCabinet, Vec2(0), TableOrder::kCabinet).GetNode();
    // A chain is a line without an inside, so the ball can move within the cabinet's outline.
    MakeSolid(cabinet, {Shape::Chain(Sprite(kCabinet).Shapes("wall").at(0).points)}, kTuning.wallBounce);
    AddDetectors(table);
    for (const Vec2 at : Places("peg")) AddPiece(table, "Peg", "prize_peg", at, kTuning.pegBounce);
    for (const Vec2 at : Places("bumper")) AddBumper(table, at);
    for (const Vec2 at : Places("rotator")) AddRotator(table, at);
    for (const Vec2 at : Places("flipper")) AddFlipper(table, at);
    AddSpring(table, AddBall(table, host));
  };
  // AddSpring put the LaunchSpring on the table node itself, which is why Get finds it there.
  return *Node::Create("Table", &root, build).Get<LaunchSpring>();
}

// Only a shape's first point counts; the rest of its outline has no effect on the place.
std::vector<Vec2> PrizeTable::Places(std::string_view name) {
  std::vector<Vec2> places;
  for (const SpriteShape& shape : Sprite(kCabinet).Shapes(name)) places.push_back(shape.points.at(0));
  return places;
}

SpriteRenderer& PrizeTable::AddPicture(Node& parent, std::string_view name, const Sprite& sprite, Vec2 at, int order) {
  return parent.AddChild(std::string(name), at).Add<SpriteRenderer>(sprite, order);
}

}  // namespace yumblet
