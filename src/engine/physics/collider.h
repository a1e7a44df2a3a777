#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace yumblet {

class Rigidbody;

// A solid or a trigger made of shapes, which scale with the node. It belongs to the nearest Rigidbody at or above its
// node, and without one it stands still. It lies on its node's layer. The fields may change at any time.
class Collider : public Component {
 public:
  explicit Collider(Shape shape) : shapes_{std::move(shape)} {}
  explicit Collider(std::vector<Shape> shapes) : shapes_(std::move(shapes)) {}
  ~Collider() override;

  Rigidbody* AttachedBody() const;
  // In the world.
  Rect Bounds() const;

  // A trigger reports overlaps and pushes nothing. It notices only dynamic bodies, unless it rides on one itself.
  bool isTrigger = false;
  float friction = 0.4F;
  float bounciness = 0;
  // Colliders that share a group above zero ignore each other, as the parts of one machine should.
  int group = 0;

 private:
  friend class PhysicsWorld;

  // All that the fixtures were made from; they are made anew when any of it changes.
  struct Recipe {
    bool operator==(const Recipe&) const = default;

    b2Body* body = nullptr;
    Vec2 xAxis{0};
    Vec2 yAxis{0};
    Vec2 origin{0};
    bool isTrigger = false;
    float friction = 0;
    float bounciness = 0;
    int group = 0;
    int layer = 0;
  };

  void Awake() override;

  void ApplyFields();
  Recipe CurrentRecipe() const;
  void AddFixture(const Shape& shape);
  void RemoveFixtures();

  std::vector<Shape> shapes_;
  std::vector<b2Fixture*> fixtures_;
  Recipe recipe_;
  // Orders contacts the same way in every run.
  int serial_ = 0;
};

struct Collision {
  Collider& other;
  Vec2 point;
  // The sum of the normal impulses of all contact points.
  float impulse;
};

// Implemented by a component on a collider's node or on its body's node. The calls come after the step, so they may
// change anything. A pair of colliders makes one call, however many of their shapes touch.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Also when either collider was switched off, but not when one was destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace yumblet
