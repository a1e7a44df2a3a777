#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/physics/box2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace yumblet {
namespace {

// Twice Box2D's advice, because a grip is a chain of motors that squeezes a body.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 6;

PhysicsWorld* current = nullptr;

// Calls each living component, and forgets the dead.
template <class T, class Call>
void ForEachAlive(std::vector<Ref<T>>& components, Call call) {
  std::erase(components, nullptr);
  for (const Ref<T> component : components) std::invoke(call, *component);
}

template <class Hook, class Argument>
void Tell(Collider& collider, Hook hook, Argument&& argument) {
  collider.GetNode().Send(hook, std::ref(argument));
  const Rigidbody* const body = collider.AttachedBody();
  if (body && &body->GetNode() != &collider.GetNode()) body->GetNode().Send(hook, std::ref(argument));
}

}  // namespace

// Finds what began and ended by comparing which colliders touch after one step and after the next. Box2D's own begin
// and end calls would also fire whenever a collider is made anew, as it is when a monster turns round in the claw.
class PhysicsWorld::Contacts : public b2ContactListener, public b2DestructionListener {
 public:
  explicit Contacts(const PhysicsWorld& world) : world_(world) {}

  void Deliver(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) Record(*contact);
    }
    const Touches before = std::exchange(touching_, std::exchange(found_, {}));
    for (const auto& [pair, touch] : touching_) {
      if (!before.contains(pair)) Begin(touch);
    }
    for (const auto& [pair, touch] : before) {
      if (!touching_.contains(pair) && touch.isTrigger && touch.a && touch.b) {
        TellBoth(touch, &ContactListener::OnTriggerExit);
      }
    }
  }

 private:
  struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    bool isTrigger = false;
    Vec2 point{0};
    float impulse = 0;
  };
  using Touches = std::map<std::pair<int, int>, Touch>;

  // Before every step of a touching contact, so a friction set between two layers holds whenever it was set.
  void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
    const float friction = world_.friction_.at(LayerOf(*contact->GetFixtureA())).at(LayerOf(*contact->GetFixtureB()));
    if (friction >= 0) contact->SetFriction(friction);
  }

  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    Touch& touch = Record(*contact);
    for (int i = 0; i < impulse->count; ++i) touch.impulse += impulse->normalImpulses[i];
  }

  // A body takes its fixtures and joints with it.
  void SayGoodbye(b2Joint* joint) override { OwnerOf<Joint>(*joint).joint_ = nullptr; }
  void SayGoodbye(b2Fixture* fixture) override {
    auto& collider = OwnerOf<Collider>(*fixture);
    collider.fixtures_.clear();
    collider.recipe_ = {};
  }

  Touch& Record(b2Contact& contact) {
    auto& a = OwnerOf<Collider>(*contact.GetFixtureA());
    auto& b = OwnerOf<Collider>(*contact.GetFixtureB());
    const auto [entry, isNew] = found_.try_emplace(std::minmax(a.serial_, b.serial_), a, b, a.isTrigger || b.isTrigger);
    if (isNew && contact.GetManifold()->pointCount > 0) {
      b2WorldManifold manifold;
      contact.GetWorldManifold(&manifold);
      entry->second.point = FromBox2d(manifold.points[0]);
    }
    return entry->second;
  }

  static int LayerOf(const b2Fixture& fixture) { return std::countr_zero(fixture.GetFilterData().categoryBits); }

  static void Begin(const Touch& touch) {
    if (touch.isTrigger) return TellBoth(touch, &ContactListener::OnTriggerEnter);
    Tell(*touch.a, &ContactListener::OnCollisionEnter, Collision{*touch.b, touch.point, touch.impulse});
    Tell(*touch.b, &ContactListener::OnCollisionEnter, Collision{*touch.a, touch.point, touch.impulse});
  }

  static void TellBoth(const Touch& touch, void (ContactListener::*hook)(Collider&)) {
    Tell(*touch.a, hook, *touch.b);
    Tell(*touch.b, hook, *touch.a);
  }

  const PhysicsWorld& world_;
  Touches found_;
  Touches touching_;
};

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<Contacts>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, -Physics::kGravity))),
      ground_(&CreateBody()) {
  for (auto& row : friction_) row.fill(-1);
  world_->SetContactListener(contacts_.get());
  world_->SetDestructionListener(contacts_.get());
  current = this;
}

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

PhysicsWorld& PhysicsWorld::Current() { return *current; }

b2Body& PhysicsWorld::CreateBody() {
  const b2BodyDef definition;
  return *world_->CreateBody(&definition);
}

void PhysicsWorld::SeparateLayers(int layerA, int layerB) {
  separated_.at(layerA) |= MaskOf(layerB);
  separated_.at(layerB) |= MaskOf(layerA);
}

void PhysicsWorld::SetLayerFriction(int layerA, int layerB, float friction) {
  friction_.at(layerA).at(layerB) = friction;
  friction_.at(layerB).at(layerA) = friction;
  // A body at rest is not solved, so it would not feel the change.
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void PhysicsWorld::CatchUpWithScene() {
  ForEachAlive(bodies_, &Rigidbody::ApplyFields);
  ForEachAlive(colliders_, &Collider::ApplyFields);
}

void PhysicsWorld::Step(float seconds) {
  CatchUpWithScene();
  ForEachAlive(bodies_, &Rigidbody::BeginStep);
  ForEachAlive(joints_, &Joint::ApplyFields);
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  contacts_->Deliver(*world_);
}

// In three passes, because showing one body moves the nodes of the bodies below it.
void PhysicsWorld::Show(float fractionOfStep) {
  ForEachAlive(bodies_, &Rigidbody::Body);
  ForEachAlive(bodies_, [fractionOfStep](Rigidbody& body) { body.Show(fractionOfStep); });
  ForEachAlive(bodies_, [](Rigidbody& body) { body.shown_ = body.NodePose(); });
}

}  // namespace yumblet
