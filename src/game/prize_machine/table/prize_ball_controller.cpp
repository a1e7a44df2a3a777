/*
 * Takes the ball through a round and tells the host what becomes of it. ResetBall parks it as a
 * kinematic body without collisions, and Load drops it into the lane and hands it to physics. From
 * then on trigger zones steer the events: a hole resets the ball and reports the prize, and the
 * slow motion zone ties the game's speed to the ball's until it leaves. That speed is shared by
 * the whole game, so leaving the zone or destroying the ball puts it back.
 */
#include "game/prize_machine/table/prize_ball_controller.h"

#include "base/random.h"
#include "base/strings.h"
#include "engine/audio/sound.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/tween/tweener.h"
#include "game/prize_machine/table/ball_blocker_controller.h"
#include "game/prize_machine/table/ball_host.h"
#include "game/prize_machine/table/table_orders.h"

namespace yumblet {
namespace {

// Compared with the square of the speed, so it stands for about 0.22 units a second.
constexpr float kStuckSquaredSpeed = 0.05F;
constexpr float kStuckSeconds = 3;
constexpr float kNudgeForce = 20;
constexpr float kAudibleImpulse = 3;

constexpr float kSlowestTimeScale = 0.1F;
// A ball that has risen this long and this fast is getting away.
constexpr float kEscapeSeconds = 0.1F;
constexpr float kEscapeSpeed = 0.5F;
constexpr float kSidewaysSpeed = 0.1F;

constexpr const char* kSlowMotion = "Slow Motion";

float SquaredSpeed(Vec2 velocity) { return glm::dot(velocity, velocity); }

// Whoever has paused the game decides when it goes on.
void SetTimeScale(float scale) {
  if (Time::scale > 0) Time::SetSlowMotion(scale);
}

}  // namespace

void PrizeBallController::Awake() {
  // Must be noted before ResetBall, which moves the ball half a unit above this place.
  ballStartingPosition_ = GetNode().position;
  ResetBall();
}

void PrizeBallController::OnDestroy() {
  // Goes round SetTimeScale, which does nothing in a paused game, so that slow motion does not
  // outlast the ball.
  if (Time::fixedDelta != Time::kDefaultFixedDelta) Time::SetSlowMotion(1);
}

void PrizeBallController::ResetBall() {
  // Off before the ball jumps back, or the trail would draw a streak across the table.
  trail->emitting = false;
  rb->type = BodyType::Kinematic;
  // The ball has to be at rest before its collider goes off, because LeaveSlowMotion takes a
  // moving ball for one that missed the jackpot.
  rb->SetVelocity(Vec2(0));
  rb->SetAngularVelocity(0);
  GetNode().position = ballStartingPosition_ + Vec2(0, 0.5F);
  GetNode().rotation = 0;
  GetNode().scale = Vec2(0.7F);
  col->SetEnabled(false);
  spr->sortingOrder = TableOrder::kHiddenBall;
  ballBlockerController->Reset();
}

void PrizeBallController::LoadBall(Action OnLoadBallComplete) { StartRoutine(Load(std::move(OnLoadBallComplete))); }

Routine PrizeBallController::Load(Action onLoaded) {
  const float restY = ballStartingPosition_.y;
  co_await Animate(GetNode()).LocalMoveY(restY, 0.2F);
  spr->sortingOrder = TableOrder::kBall;
  Animate(GetNode()).Scale(1, 0.5F).SetEase(Ease::OutBack);
  co_await Animate(GetNode()).LocalMoveY(restY + 0.2F, 0.2F);
  co_await Animate(GetNode()).LocalMoveY(restY, 0.5F).SetEase(Ease::OutBounce);
  // Physics takes over only after the last bounce of the animation, and the callback comes after
  // that, so a launch finds a ball that is ready.
  rb->type = BodyType::Dynamic;
  col->SetEnabled(true);
  onLoaded();
}

void PrizeBallController::Update() {
  // A ball that waits in the lane also stands still, but must not be nudged.
  if (!sceneController->IsBallInPlay()) return;
  if (SquaredSpeed(rb->Velocity()) >= kStuckSquaredSpeed) {
    isMoving_ = true;
  } else if (std::exchange(isMoving_, false)) {
    // The first slow frame only starts the clock. A ball that stops at second 10 is nudged just
    // after 13, and again just after 16 if it has not moved.
    startStagnantTime_ = Time::Now();
  } else if (Time::Now() - startStagnantTime_ > kStuckSeconds) {
    rb->AddForce({Random().Value() < 0.5F ? kNudgeForce : -kNudgeForce, 0});
    startStagnantTime_ = Time::Now();
  }
}

void PrizeBallController::OnCollisionEnter(const Collision& collision) {
  if (collision.impulse > kAudibleImpulse) Sound::Play("ball_bounce");
}

void PrizeBallController::OnTriggerEnter(Collider& other) {
  const Node& zone = other.GetNode();
  if (zone.tag == kHoleTag) {
    // Reset first, so that the host finds the ball already parked when it handles the prize.
    ResetBall();
    // The last word of the hole's name is its number, counted from 1: a name ending in " 3" gives
    // index 2. A name without a number there throws.
    sceneController->GotPrize(ParseNumber<int>(Split(zone.name, ' ').back()).value() - 1);
  } else if (zone.name == kSlowMotionZone) {
    StartRoutine(kSlowMotion, SlowDownWhileFalling());
  }
}

void PrizeBallController::OnTriggerExit(Collider& other) {
  const std::string& zone = other.GetNode().name;
  if (zone == kSlowMotionZone) {
    LeaveSlowMotion();
  } else if (zone == kAlmostJackpotZone && IsMovingUpOrSideways()) {
    // Remembered until the ball leaves the slow motion zone, where it chooses the sound of the
    // miss.
    almostJackpot_ = true;
  }
}

Routine PrizeBallController::SlowDownWhileFalling() {
  // The loop has no end of its own and runs until LeaveSlowMotion stops it.
  for (float notFallingFor = 0;; co_await NextFrame()) {
    const Vec2 velocity = rb->Velocity();
    if (velocity.y < 0) {
      // The faster the fall, the slower the time: speed 2 gives 1/4 and a scale of 0.325, while a
      // speed of 1 or less keeps the full pace.
      SetTimeScale(Lerp(kSlowestTimeScale, 1, std::min(1.F, 1 / SquaredSpeed(velocity))));
      sceneController->ZoomToJackpot();
      notFallingFor = 0;
    } else {
      notFallingFor += Time::Delta();
      // Asking for both time and speed lets a small bounce pass without breaking the slow motion.
      if (notFallingFor > kEscapeSeconds && velocity.y > kEscapeSpeed) {
        SetTimeScale(1);
        notFallingFor = 0;
      }
    }
  }
}

// A ball that has reached the jackpot leaves the zone by being reset, and so at rest.
void PrizeBallController::LeaveSlowMotion() {
  SetTimeScale(1);
  Stop(kSlowMotion);
  sceneController->slowMoSound.Stop();
  if (IsMovingUpOrSideways()) {
    sceneController->EndZoomToJackpot();
    Sound::Play(almostJackpot_ ? "cue_scratch" : "dash");
  } else {
    // After a hit the camera stays on the jackpot for 2 seconds, or 3 for a big one, before it
    // zooms out.
    Invoke(Seconds(sceneController->IsBigJackpotActive() ? 3 : 2), [this] { sceneController->EndZoomToJackpot(); });
  }
  almostJackpot_ = false;
}

bool PrizeBallController::IsMovingUpOrSideways() const {
  const Vec2 velocity = rb->Velocity();
  // False for a ball at rest and for one that falls almost straight down.
  return velocity.y > 0 || std::abs(velocity.x) >= kSidewaysSpeed;
}

}  // namespace yumblet
