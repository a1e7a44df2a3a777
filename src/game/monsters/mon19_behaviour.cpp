/*
 * Moves a monster one unit away when a collision startles it. OnCollisionEnter judges the knock
 * and starts TeleportCor, which shrinks the body, waits, draws a free place and lets it grow again
 * there. The teleporting_ flag spans the whole routine, so further knocks meanwhile are ignored.
 */
#include "game/monsters/mon19_behaviour.h"

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweener.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

constexpr float kHardKnock = 75;
constexpr int kMaxDraws = 12;

void Poof(Vec2 at) {
  PlayBurst({.sprite = "storm_poof", .burst = 7, .lifetime = 0.6F, .speed = 2.4F, .drag = 4, .size = {0.5F, 0.8F}}, at);
  PlayBurst({.sprite = "storm_spark", .burst = 5, .lifetime = 0.5F, .speed = {2, 3}, .size = 0.3F}, at);
}

// A place one unit away that is not inside the ground or a cliff.
Vec2 DrawArrival(Vec2 from) {
  constexpr LayerMask kRock = MaskOf(Layers::kGround) | MaskOf(Layers::kCliff) | MaskOf(Layers::kWall);
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const float angle = Random().Range(0.F, 360.F);
    if (IsDevelopmentBuild()) Log::Info("RAND ANGLE: {0}", angle);
    // Only a circle of radius 0.2 around the arrival has to be free of rock. The way there is not
    // tested.
    if (!Physics::OverlapCircle(from + Heading(angle), 0.2F, kRock)) return from + Heading(angle);
  }
  // After twelve blocked draws the monster reappears where it was, so the search cannot run on for
  // ever.
  return from;
}

}  // namespace

void Mon19Behaviour::Awake() {
  const ParticleSettings rain{.sprite = "storm_drop",
                              .rate = 5,
                              .area = {0.8F, 0.1F},
                              .lifetime = 0.5F,
                              .direction = 270,
                              .speed = {1.4F, 1.9F},
                              .size = {0.1F, 0.14F},
                              .rotation = 0,
                              .playsOnStart = true};
  idlePS_ = AddParticles(GetNode(), "Rain", rain, Depth::kMonsters - 1);
}

void Mon19Behaviour::OnCollisionEnter(const Collision& collision) {
  // At home the impulse must be above 75, and exactly 75 does nothing. Elsewhere it takes a touch
  // by a node with the claw's tag, at a moment when the count of overlaps shared by all monsters
  // is zero.
  const bool isStartled =
      GetNode().Get<Monster>()->monsterLocation == SceneID::HomeScene
          ? collision.impulse > kHardKnock
          : collision.other.GetNode().tag == kClawTag && Monster::totalColliderEnteringClawTrigger <= 0;
  if (isStartled && !teleporting_) StartRoutine(TeleportCor());
}

Routine Mon19Behaviour::TeleportCor() {
  teleporting_ = true;
  // Kept before the shrinking starts, because the sign of its width holds the facing as well as
  // the size.
  const Vec2 scale = GetNode().scale;
  const Vec2 from = GetNode().WorldPosition();
  Sound::Play("firefly_explode");
  idlePS_->StopEmitting();
  Poof(from);
  // Without a size it has no shape, and would drift into the rock.
  const Ref<Rigidbody> body = GetNode().Get<Rigidbody>();
  body->SetVelocity(Vec2(0));
  // The shrinking takes 0.2 of the one-second wait, so the body has turned static well before it
  // is moved and made dynamic again.
  Animate(GetNode()).Scale(0, 0.2F).OnComplete([body] { body->type = BodyType::Static; });
  co_await Seconds(1);

  const Vec2 arrival = DrawArrival(from);
  GetNode().SetWorldPosition(arrival);
  body->type = BodyType::Dynamic;
  Poof(arrival);
  Animate(GetNode()).Scale(scale, 0.5F);
  co_await Seconds(0.5F);

  teleporting_ = false;
  idlePS_->Play();
}

}  // namespace yumblet
