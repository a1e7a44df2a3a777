/*
 * Moves the tub in with a one-second tween and out by raising its velocity in every physics step.
 * FlyOff switches FixedUpdate on and hands it the load, which from then on gets the tub's
 * velocity.
 */
#include "game/garden/ravine/finish_container.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/ravine.h"

namespace yumblet {
namespace {

constexpr Vec2 kStart{-5, Ravine::kFinishLineHeight - 1.6F};
constexpr float kAcceleration = 10;

}  // namespace

void FinishContainer::FlyIn(float posX) { Animate(GetNode()).MoveX(posX, 1); }

void FinishContainer::FlyOff(Ref<Rigidbody> load) {
  isLeaving_ = true;
  load_ = load;
  // Without a load the tub still leaves, empty. A kinematic load keeps any spin it has, so the
  // spin is stopped here.
  if (!load_) return;
  load_->type = BodyType::Kinematic;
  load_->SetAngularVelocity(0);
}

// The body is kinematic, so that its load can neither sink nor tip it.
void FinishContainer::FixedUpdate() {
  if (!isLeaving_) return;
  Rigidbody& body = *GetNode().Get<Rigidbody>();
  body.SetVelocity(body.Velocity() + Vec2(kAcceleration * Time::fixedDelta, 0));
  if (load_) load_->SetVelocity(body.Velocity());
}

void BuildFinishContainer(Node& root) {
  root.name = "Finish Container";
  root.position = kStart;
  root.Add<Rigidbody>(BodyType::Kinematic);
  root.Add<FinishContainer>();
  AddSolid(root, "finish_container", Layers::kContainer).friction = 1;
  // At depth 9 the back lies behind the monsters at 10 and the front at 14 covers them, so a catch
  // appears inside the tub.
  AddPicture(root, "finish_container_back", Vec2(0), Depth::kMonsters - 1);
  AddPicture(root, "finish_container", Vec2(0), Depth::kContainer);
}

}  // namespace yumblet
