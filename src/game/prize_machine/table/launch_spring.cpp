/*
 * Plays a launch as an animation that ends in physics. Ball, head and spring go down together in
 * 0.2 seconds and back up in 0.2, and then the ball gets its speed.
 */
#include "game/prize_machine/table/launch_spring.h"

#include "engine/audio/sound.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail.h"
#include "engine/tween/tweener.h"
#include "game/prize_machine/table/prize_ball_controller.h"

namespace yumblet {
namespace {

// In world units a second.
constexpr float kLeastPower = 10;
// The fill blends between the two powers: 0.5 gives 14.
constexpr float kMostPower = 18;
constexpr float kDrawnHeadY = -2;
constexpr float kDrawSeconds = 0.2F;

Tween& ThereAndBack(Tween& tween) { return tween.SetEase(Ease::OutExpo).SetLoops(2, LoopType::Yoyo); }

}  // namespace

Routine LaunchSpring::Shoot(float fill) {
  // The ball rides on the head, which would otherwise overtake it on the way back.
  const float ballY = ball->GetNode().WorldPosition().y;
  const float ballOverHead = ballY - springHead->WorldPosition().y;
  // Kinematic while the tween moves it, so that gravity and contacts do not pull against the
  // animation.
  ball->rb->type = BodyType::Kinematic;
  ball->rb->SetVelocity(Vec2(0));
  ThereAndBack(Animate(ball->GetNode()).MoveY(kDrawnHeadY + ballOverHead, kDrawSeconds));
  ThereAndBack(Animate(spring).Scale({1, 0}, kDrawSeconds));
  // Waiting for the head is enough, as all three tweens last equally long.
  co_await ThereAndBack(Animate(springHead).MoveY(kDrawnHeadY, kDrawSeconds));

  Sound::Play("ball_launch");
  // The body must be dynamic again before it is given the launch speed.
  ball->rb->type = BodyType::Dynamic;
  ball->rb->SetVelocity({0, Lerp(kLeastPower, kMostPower, fill)});
  ball->trail->emitting = true;
}

}  // namespace yumblet
