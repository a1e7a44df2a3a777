/*
 * Makes a spirit that fades in, bobs in place and, at the claw's first touch, follows the claw's
 * connector before it fades out and is destroyed. OnTriggerEnter starts the Follow routine once,
 * and Follow drives the joint that pulls the body along. The animator moves only the child figure,
 * so the physics body and the animation don't fight over one position.
 */
#include "game/garden/ravine/energy_spirit.h"

#include "engine/audio/sound.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"

namespace yumblet {
namespace {

constexpr float kClingSeconds = 1.5F;

}  // namespace

void EnergySpirit::Start() {
  // The parts are made invisible first, so that the fade over one second starts from nothing.
  for (SpriteRenderer* part : GetNode().GetAllInChildren<SpriteRenderer>()) part->color.a = 0;
  FadeTo(1, 1);
}

void EnergySpirit::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so another collider can't use up the flag. The exchange lets just the
  // first of the claw's colliders through; later touches find it already true.
  if (other.GetNode().tag != kClawTag || std::exchange(isFollowing_, true)) return;
  GetNode().Get<Animator>()->Play("drag spirit");
  Sound::Play("spirit_collected");
  StartRoutine(Follow());
}

Routine EnergySpirit::Follow() {
  const Ref<GardenSceneController> garden = GardenSceneController::Find();
  // The energy counts from the moment of the touch, not from the end of the ride.
  garden->clawController->AddEnergy();
  for (const double end = Time::Now() + kClingSeconds; Time::Now() < end;) {
    const Vec2 connector = garden->clawController->connector->WorldPosition();
    // The connector moves with the claw, so the target is set anew each frame for 1.5 seconds.
    GetNode().Get<TargetJoint>()->SetTarget(connector);
    garden->gotSpiritPS->GetNode().SetWorldPosition(connector);
    co_await NextFrame();
  }
  // FadeTo reaches only sprite renderers, so the wisps are ended by stopping their supply. The
  // wait matches the fade; the node goes about 2 seconds after the touch.
  ps->StopEmitting();
  FadeTo(0, 0.5F);
  co_await Seconds(0.5F);
  GetNode().Destroy();
}

void EnergySpirit::FadeTo(float alpha, float seconds) {
  for (SpriteRenderer* part : GetNode().GetAllInChildren<SpriteRenderer>()) Animate(*part).Fade(alpha, seconds);
}

void BuildEnergySpirit(Node& root) {
  auto& body = root.Add<Rigidbody>();
  body.gravityScale = 0;
  body.freezeRotation = true;
  root.Add<TargetJoint>().frequency = 2.5F;
  AddSolid(root, "spirit", Layers::kSpirit).isTrigger = true;

  const ParticleSettings wisps{.sprite = "spark",
                               .colors = {Color::Hex(0xc8fff0)},
                               .rate = 5,
                               .area = Vec2(0.4F),
                               .direction = {60, 120},
                               .speed = {0.3F, 0.6F},
                               .size = {0.1F, 0.18F},
                               .staysBehind = true,
                               .playsOnStart = true};
  root.Add<EnergySpirit>().ps = AddParticles(root, "Wisps", wisps, Depth::kDrifters);

  Node& figure = root.AddChild("Figure");
  AddPicture(figure, "spirit_glow", Vec2(0), Depth::kDrifters);
  SpriteRenderer& face = AddPicture(figure, "spirit", Vec2(0), Depth::kDrifters);
  const auto cling = [&figure, &face, happy = Sprite("spirit_happy")](float t) {
    face.sprite = happy;
    figure.position = Heading(540 * t) * 0.3F;
  };
  root.Add<Animator>()
      .AddState("idle spirit", {[&figure](float t) { figure.position.y = 0.08F * Wave(t, 0.6F); }})
      .AddState("drag spirit", {cling});
}

}  // namespace yumblet
