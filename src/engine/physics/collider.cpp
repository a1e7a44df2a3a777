/*
 * Makes Box2D fixtures from a collider's shapes, and makes them anew only when something they
 * depend on has changed. CurrentRecipe gathers those inputs, and ApplyFields compares them with
 * the last recipe, then swaps the fixtures through RemoveFixtures and AddFixture if they differ.
 * Awake registers the collider with the PhysicsWorld, which calls ApplyFields ahead of steps and
 * overlap queries. A recipe without a body, as of a collider that is not running, leaves no
 * fixtures.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace yumblet {
namespace {

// Box2D aborts on a shape that is too thin or has repeated points, and tweens do scale things down to nothing.
constexpr float kThinnest = 0.02F;

std::vector<b2Vec2> DistinctPoints(const Shape& shape) {
  std::vector<b2Vec2> points;
  for (const Vec2 point : shape.points) {
    // Compares with the last point that was kept. Of points at 0, 0.005 and 0.012 along a line,
    // the second is dropped and the third stays.
    if (points.empty() || glm::distance(FromBox2d(points.back()), point) > kThinnest / 2) {
      points.push_back(ToBox2d(point));
    }
  }
  return points;
}

bool IsThickEnough(const std::vector<b2Vec2>& polygon) {
  float doubleArea = 0;
  float perimeter = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const b2Vec2 next = polygon[(i + 1) % polygon.size()];
    doubleArea += b2Cross(polygon[i] - polygon[0], next - polygon[0]);
    perimeter += b2Distance(polygon[i], next);
  }
  // Weighs area against outline, whichever way the points run. A strip of 1 by 0.02 has 0.04
  // against 0.0204 and passes; one of 1 by 0.01 has 0.02 against 0.0202 and fails. Fewer than
  // three points enclose no area, so they fail too.
  return std::abs(doubleArea) > kThinnest * perimeter / 2;
}

// Null when the shape is too small to make.
std::unique_ptr<b2Shape> MakeShape(const Shape& shape) {
  const std::vector<b2Vec2> points = DistinctPoints(shape);
  const auto count = static_cast<int>(points.size());
  if (shape.kind == Shape::Kind::Circle) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = points.at(0);
    circle->m_radius = shape.radius;
    return shape.radius > kThinnest ? std::move(circle) : nullptr;
  }
  if (shape.kind == Shape::Kind::Chain) {
    if (count < 2) return nullptr;
    auto chain = std::make_unique<b2ChainShape>();
    // The two extra points carry the end edges straight on, as Box2D wants neighbours for smooth
    // sliding. A chain that starts at (0, 0) and (1, 0) gets (-1, 0) before it.
    chain->CreateChain(points.data(), count, 2 * points[0] - points[1], 2 * points[count - 1] - points[count - 2]);
    return chain;
  }
  if (count > b2_maxPolygonVertices) Log::Error("A collider's polygon has {} points, and 8 is the most", count);
  if (count > b2_maxPolygonVertices || !IsThickEnough(points)) return nullptr;
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(points.data(), count);
  return polygon;
}

// From the node's space to that of a body, which has a place and an angle but no scale. This goes through the local
// placements alone, so that the result stays exactly the same while the body moves.
Transform ToBodySpace(const Node& node, const Node& bodyNode) {
  // Climbs one parent at a time. The body's node is this one or above it, so the climb ends before
  // the parents run out.
  if (&node != &bodyNode) return ToBodySpace(*node.Parent(), bodyNode) * node.TransformIn({});
  // The body holds no scale, so that of its node and of everything above goes into the shapes: a
  // node scaled by 3 under one scaled by 2 gives 6.
  Vec2 scale(1);
  for (const Node* above = &node; above; above = above->Parent()) scale *= above->scale;
  return Transform::From(Vec2(0), 0, scale);
}

}  // namespace

Collider::~Collider() { RemoveFixtures(); }

void Collider::Awake() {
  PhysicsWorld& world = PhysicsWorld::Current();
  serial_ = ++world.collidersMade_;
  world.colliders_.emplace_back(this);
}

Rigidbody* Collider::AttachedBody() const { return GetNode().GetInParent<Rigidbody>(); }

Rect Collider::Bounds() const {
  const Transform transform = GetNode().WorldTransform();
  // The union starts from a real shape, so a collider without shapes throws here.
  Rect bounds = shapes_.at(0).Transformed(transform).Bounds();
  for (const Shape& shape : shapes_) bounds = bounds.Union(shape.Transformed(transform).Bounds());
  return bounds;
}

Collider::Recipe Collider::CurrentRecipe() const {
  if (!IsRunning()) return {};
  const Node& node = GetNode();
  const Rigidbody* const attached = AttachedBody();
  // Relative to its body, a collider's recipe does not change as the body moves. Without one it
  // takes its world placement, so moving the node makes the fixtures anew.
  const Transform space = attached ? ToBodySpace(node, attached->GetNode()) : node.WorldTransform();
  b2Body* const body = attached ? attached->body_ : &PhysicsWorld::Current().Ground();
  return {body, space.xAxis, space.yAxis, space.origin, isTrigger, friction, bounciness, group, node.layer};
}

void Collider::ApplyFields() {
  const Recipe recipe = CurrentRecipe();
  if (recipe == recipe_) return;
  RemoveFixtures();
  // Stored first, because AddFixture reads the body and the layer from it.
  recipe_ = recipe;
  if (!recipe.body) return;
  for (const Shape& shape : shapes_) AddFixture(shape.Transformed({recipe.xAxis, recipe.yAxis, recipe.origin}));
  // A sleeping body is not solved, so it would not feel the change.
  recipe.body->SetAwake(true);
}

void Collider::AddFixture(const Shape& shape) {
  const std::unique_ptr<b2Shape> made = MakeShape(shape);
  if (!made) return;
  b2FixtureDef fixture;
  // Box2D clones the shape, so this one may go when the method returns.
  fixture.shape = made.get();
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture.isSensor = isTrigger;
  // Without density a trigger adds no mass to its body.
  fixture.density = isTrigger ? 0 : 1;
  fixture.friction = friction;
  fixture.restitution = bounciness;
  fixture.filter.categoryBits = static_cast<uint16>(1 << recipe_.layer);
  fixture.filter.maskBits = PhysicsWorld::Current().LayersMeeting(recipe_.layer);
  // Box2D keeps fixtures with the same negative index apart, whatever their masks say. Group 3
  // becomes -3, while 0 stays 0 and leaves the choice to the masks.
  fixture.filter.groupIndex = static_cast<int16>(-group);
  fixtures_.push_back(recipe_.body->CreateFixture(&fixture));
}

void Collider::RemoveFixtures() {
  // When a whole body is destroyed, SayGoodbye has emptied the list already, so no dead fixture is
  // touched here.
  for (b2Fixture* fixture : std::exchange(fixtures_, {})) fixture->GetBody()->DestroyFixture(fixture);
}

}  // namespace yumblet
