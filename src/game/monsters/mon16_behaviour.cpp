/*
 * Makes an idle, unselected monster dart sideways every few seconds. Update counts down and starts
 * Dash, a routine that looks for ground on either side, shows streaks while the body turns
 * upright, and then lets a target joint pull it to the goal for half a second. Awake makes the
 * joint and the particles that Dash relies on, and the joint is enabled only during the pull.
 */
#include "game/monsters/mon16_behaviour.h"

#include "engine/audio/sound.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/core.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/monsters/monster.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/window_manager.h"

namespace yumblet {

void Mon16Behaviour::Awake() {
  RestartTimer();
  targetJoint_ = GetNode().Add<TargetJoint>();
  targetJoint_->SetEnabled(false);
  const ParticleSettings streaks{.sprite = "dash_streak",
                                 .rate = 22,
                                 .area = {0.3F, 0.8F},
                                 .lifetime = 0.25F,
                                 .direction = 180,
                                 .speed = {2, 4},
                                 .size = {0.4F, 0.8F},
                                 .rotation = 0};
  fastParticle_ = AddParticles(GetNode(), "Streaks", streaks, Depth::kMonsters - 1);
}

void Mon16Behaviour::RestartTimer() { secondsLeft_ = Random().Range(3.F, 6.F); }

void Mon16Behaviour::Update() {
  const Monster& monster = *GetNode().Get<Monster>();
  // Time spent selected or out of Idle does not count, and the countdown goes on from where it
  // stood.
  if (monster.state != MonsterState::Idle || monster.isSelected) return;
  secondsLeft_ -= Time::Delta();
  if (secondsLeft_ >= 0) return;
  // The new delay is at least three seconds and the waits in Dash add up to one, so a dash has
  // ended before the next can start.
  RestartTimer();
  StartRoutine(Dash());
}

Routine Mon16Behaviour::Dash() {
  const Ref<Monster> monster = GetNode().Get<Monster>();
  const bool isInHome = monster->monsterLocation == SceneID::HomeScene;
  const float distance = isInHome ? Random().Range(1.5F, 5.F) : Random().Range(1.F, 1.8F);
  if (!monster->HasGroundAt(0)) co_return;
  const bool prefersLeft = Random().Range(0, 2) == 0;
  const bool canGoLeft = monster->HasGroundAt(-distance);
  const bool canGoRight = monster->HasGroundAt(distance);
  if (!canGoLeft && !canGoRight) co_return;
  // The drawn side gives way when it lacks ground: with prefersLeft true and ground only on the
  // right, this is false.
  const bool left = canGoLeft && (prefersLeft || !canGoRight);
  // The goal lies 0.2 short of the point tested for ground, so a distance of 1.5 to the left moves
  // it by -1.3.
  const Vec2 goal = GetNode().WorldPosition() + Vec2((distance - 0.2F) * (left ? -1.F : 1.F), 0);

  fastParticle_->Play();
  monster->TweenRotationToZero(0.3F);
  if (CanBeHeard()) Sound::Play("dash");
  co_await Seconds(0.5F);

  monster->rb->freezeRotation = true;
  monster->SetFacing(left);
  targetJoint_->SetTarget(goal);
  targetJoint_->SetEnabled(true);
  co_await Seconds(0.5F);

  targetJoint_->SetEnabled(false);
  fastParticle_->StopEmitting();
  monster->rb->freezeRotation = false;
}

bool Mon16Behaviour::CanBeHeard() const {
  const Camera* const camera = Camera::Main();
  const bool isSeen = camera && Utilities::IsVisibleFrom(*GetNode().GetInChildren<SpriteRenderer>(), *camera);
  return isSeen && !Core::Instance().windowManager->currentActiveWindow();
}

}  // namespace yumblet
