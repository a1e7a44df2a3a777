#include "game/garden/ravine/explosive.h"

#include <cmath>

#include "engine/audio/sound.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"

namespace yumblet {
namespace {

// A blast jolts the claw aside by about half a unit: enough to loosen a weak hold, not to throw the drone onto rock
// that it was clear of. A monster in the grips gets a push like a mild struggle.
constexpr float kExplosionForce = 2200;
constexpr float kExplosionRadius = 2.4F;

void ShowExplosion(Vec2 at) {
  PlayBurst({.sprite = "firefly_blast", .burst = 1, .lifetime = 0.35F, .speed = 0, .size = 0.9F, .endSize = 2.4F}, at);
  PlayBurst({.sprite = "spark",
             .colors = {Color::Hex(0xffe66b), Color::Hex(0xff9a3c), kWhite},
             .burst = 16,
             .lifetime = {0.4F, 0.8F},
             .speed = {3, 7},
             .drag = 4,
             .size = {0.2F, 0.4F},
             .endSize = 0.3F},
            at);
}

}  // namespace

void Explosive::Awake() {
  ++TotalInstances;
  rb_ = GetNode().Get<Rigidbody>();
  tj_ = GetNode().Get<TargetJoint>();
  GardenSceneController& garden = *GardenSceneController::Find();
  Listen(garden.OnMonsterCaughtAction, [this] { GetNode().Destroy(); });
  Listen(garden.OnRemoveFirefliesAction, [this] { GetNode().Destroy(); });
}

void Explosive::Start() {
  const Vec2 from = GetNode().position;
  const bool isAtSide = std::abs(from.x) > Constants::SCREEN_HORIZONTAL_EDGE;
  const bool fromLeft = isAtSide ? from.x < 0 : Random().Range(0, 2) == 0;
  if (fromLeft) GetNode().scale.x *= -1;

  const auto lead = [this, from](float x) { tj_->SetTarget({x, from.y}); };
  Animate(tj_)
      .Value(from.x, fromLeft ? kSideX : -kSideX, Random().Range(20.F, 50.F), lead)
      .SetEase(Ease::Linear)
      .OnComplete([this] { GetNode().Destroy(); });
  StartRoutine(Wander());
}

Routine Explosive::Wander() {
  while (true) {
    randMovementPos_ = {Random().Range(-5.F, 5.F), Random().Range(-5.F, 5.F)};
    co_await RealSeconds(Random().Range(0.1F, 1.5F));
  }
}

void Explosive::FixedUpdate() {
  if (rb_) rb_->AddForce(randMovementPos_);
}

void Explosive::OnCollisionEnter(const Collision& /*collision*/) {
  // Two parts of the claw may touch it in the same step.
  if (!rb_) return;
  Node& node = GetNode();
  PushNeighbours();
  tj_->Destroy();
  node.Get<Collider>()->Destroy();
  std::exchange(rb_, nullptr)->Destroy();

  trail->StopEmitting();
  ShowExplosion(node.position);
  Animate(node).Scale(0, 0.9F);
  Invoke(Seconds(1), [&node] { node.Destroy(); });
  Sound::Play("firefly_explode");
}

void Explosive::PushNeighbours() const {
  for (const Collider* collider : Scenes::FindAllOfType<Collider>()) {
    Rigidbody* const body = collider->AttachedBody();
    if (collider->isTrigger || !body || body->GetNode().Get<Explosive>()) continue;
    const Vec2 away = body->Position() - rb_->Position();
    const float share = 1 - glm::length(away) / kExplosionRadius;
    if (share <= 0) continue;
    body->AddForce(Normalized(away) * kExplosionForce * share);
    if (ClawController* const claw = body->GetNode().GetInParent<ClawController>()) claw->NoteKnock(ClawKnock::Blast);
  }
}

void BuildFirefly(Node& root) {
  const Sprite picture = "firefly";
  auto& body = root.Add<Rigidbody>();
  body.gravityScale = 0;
  body.freezeRotation = true;
  root.Add<TargetJoint>().frequency = 0.6F;
  AddSolid(root, picture, Layers::kFirefly);
  Explosive& explosive = root.Add<Explosive>();

  // The sparks that it trails, so that its way across the ravine shows on every backdrop while it is still far off.
  const ParticleSettings trail{.sprite = "spark",
                               .colors = {Color::Hex(0xffe66b), Color::Hex(0xff9a3c)},
                               .rate = 14,
                               .area = Vec2(0.3F),
                               .lifetime = {0.5F, 0.9F},
                               .speed = {0.1F, 0.3F},
                               .size = {0.1F, 0.2F},
                               .endSize = 0.2F,
                               .staysBehind = true,
                               .playsOnStart = true};
  explosive.trail = AddParticles(root, "Trail", trail, Depth::kDrifters);
  Node& glow = AddPicture(root, "firefly_glow", Vec2(0), Depth::kDrifters).GetNode();
  Node& wings = AddPicture(root, "firefly_wing", picture.Point("wing"), Depth::kDrifters).GetNode();
  AddPicture(root, picture, Vec2(0), Depth::kDrifters);
  // The light throbs and its ring turns: a thing that moves catches the eye before it comes near.
  root.Add<Animator>().AddState("fly", {[&glow, &wings](float t) {
                                  glow.scale = Vec2(1 + 0.2F * Wave(t, 1.6F));
                                  glow.rotation = 40 * t;
                                  wings.scale.y = 0.75F + 0.25F * Wave(t, 11);
                                }});
}

}  // namespace yumblet
