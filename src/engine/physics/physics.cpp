/*
 * Answers queries through Box2D callbacks that filter fixtures by layer and lead back to their
 * colliders. Raycast begins with OverlapCircle, which finds a collider around the origin and also
 * brings the fixtures up to date with the scene, so the ray relies on that call coming first.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace yumblet::Physics {
namespace {

bool IsOn(const b2Fixture& fixture, LayerMask mask) { return (fixture.GetFilterData().categoryBits & mask) != 0; }

struct NearestHit : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
    // Tells Box2D to go on as if this fixture were not there.
    if (!IsOn(*fixture, mask)) return -1;
    hit = {&OwnerOf<Collider>(*fixture), FromBox2d(point)};
    // Cuts the ray off here, so later reports can only be nearer and the last one stands. After a
    // hit at 0.6, one at 0.8 no longer counts.
    return fraction;
  }

  LayerMask mask = 0;
  RaycastHit hit;
};

struct FirstOverlap : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    const b2Shape* const shape = fixture->GetShape();
    // The circle is already in world coordinates, so its own transform does nothing.
    const b2Transform world({0, 0}, b2Rot(0));
    // A chain has one child for each edge, and any of them may touch.
    for (int child = 0; IsOn(*fixture, mask) && !found && child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle, 0, shape, child, world, fixture->GetBody()->GetTransform())) {
        found = &OwnerOf<Collider>(*fixture);
      }
    }
    // False ends the query at the first find.
    return !found;
  }

  b2CircleShape circle;
  LayerMask mask = 0;
  Collider* found = nullptr;
};

}  // namespace

void IgnoreLayerCollision(int layerA, int layerB) { PhysicsWorld::Current().SeparateLayers(layerA, layerB); }

void SetLayerFriction(int layerA, int layerB, float friction) {
  PhysicsWorld::Current().SetLayerFriction(layerA, layerB, friction);
}

RaycastHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  // Box2D's rays miss a circle or polygon that they start inside.
  if (Collider* const around = OverlapCircle(origin, 0, mask)) return {around, origin};
  const Vec2 end = origin + Normalized(direction) * length;
  // Box2D asserts on a ray without length.
  if (glm::distance(origin, end) < b2_linearSlop) return {};
  NearestHit query;
  query.mask = mask;
  PhysicsWorld::Current().Ground().GetWorld()->RayCast(&query, ToBox2d(origin), ToBox2d(end));
  return query.hit;
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.CatchUpWithScene();
  FirstOverlap query;
  query.circle.m_p = ToBox2d(center);
  query.circle.m_radius = radius;
  query.mask = mask;
  world.Ground().GetWorld()->QueryAABB(&query, {ToBox2d(center - radius), ToBox2d(center + radius)});
  return query.found;
}

}  // namespace yumblet::Physics
