/*
 * Assembles the alien from sprites, particles and animator states, and binds the parts that
 * AlienController plays. The root carries the controller, the sorting and the animator, while the
 * visible parts hang below "Craft", which bobs on its own.
 */
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/garden/alien/alien_controller.h"
#include "game/garden/alien/eye_controller.h"

namespace yumblet {
namespace {

// In front of everything else in any scene.
constexpr int kSortingOrder = 1000;
constexpr float kTalkSeconds = 1.6F;
constexpr float kSyllableSeconds = 0.13F;

ParticleSettings WarpSparkles() {
  return {.sprite = "warp_sparkle",
          .burst = 10,
          .rate = 36,
          .duration = 1,
          .area = {0.9F, 0.2F},
          .lifetime = {0.5F, 0.8F},
          .direction = {245, 295},
          .speed = {1, 2},
          .size = {0.2F, 0.42F},
          .endSize = 0.3F,
          .spin = {-180, 180}};
}

void AddMoods(Animator& animator, SpriteRenderer& body, SpriteRenderer& pupil) {
  // Each mood sets both sprites, so that leaving "spawn 3" also takes the star out of the pupil.
  // The sprites are captured by value, since the moods outlive this call.
  const auto mood = [&](Sprite face, Sprite look = "alien_pupil") {
    return [&body, &pupil, face, look](float) {
      body.sprite = face;
      pupil.sprite = look;
    };
  };
  const auto talk = [shut = mood("alien_idle"), open = mood("alien_talk")](float seconds) {
    // The mouth is open for the first half of each 0.26 seconds: at 0.30 the remainder is 0.04 and
    // it is open, at 0.20 it is shut.
    std::fmod(seconds, 2 * kSyllableSeconds) < kSyllableSeconds ? open(seconds) : shut(seconds);
  };
  // The guide also talks while a tutorial has paused the game.
  animator.timeBase = TimeBase::Unscaled;
  // Only "talk" names a length and a state to follow. The spawn moods are ended by the
  // controller's timer.
  animator.AddState("idle", {mood("alien_idle")})
      .AddState("talk", {talk, kTalkSeconds, "idle"})
      .AddState("spawn 1", {mood("alien_spawn_1")})
      .AddState("spawn 2", {mood("alien_spawn_2")})
      .AddState("spawn 3", {mood("alien_spawn_3", "alien_pupil_star")});
}

}  // namespace

void BuildAlien(Node& root) {
  const Sprite picture = "alien_idle";
  auto& alien = root.Add<AlienController>();
  root.Add<SortingGroup>(kSortingOrder);
  root.position = AlienController::kParkPosition;

  Node& craft = root.AddChild("Craft");
  // The bobbing moves the craft and not the root, so it doesn't fight with whoever moves the root.
  alien.Animate(craft)
      .LocalMoveY(0.12F, 0.9F)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .Unscaled();

  Node& beam = craft.AddChild("Beam", picture.Point("beam"));
  alien.beam = beam.Add<SpriteRenderer>("alien_beam");
  // Invisible until SpawnAnim gives it a colour.
  alien.beam->color = kClear;
  alien.warpPS = craft.AddChild("Warp", picture.Point("beam")).Add<ParticleSystem>(WarpSparkles());

  auto& body = craft.AddChild("Body").Add<SpriteRenderer>(picture);
  Node& eye = craft.AddChild("Eye", picture.Point("eye"));
  eye.Add<SpriteRenderer>("alien_eye");
  // The pupil must be a direct child of the eye: EyeController blinks its parent and moves its own
  // node inside it.
  Node& pupil = eye.AddChild("Pupil");
  pupil.Add<EyeController>();

  alien.animator = root.Add<Animator>();
  AddMoods(*alien.animator, body, pupil.Add<SpriteRenderer>("alien_pupil"));
}

}  // namespace yumblet
