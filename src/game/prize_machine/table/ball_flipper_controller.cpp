/*
 * Moves a flipper by switching its hinge's motor on for a stroke of 0.3 seconds and then off, so
 * that it drops back. Taps and the unattended routine both go through Fire. The time of the last
 * tap is static, so a tap on either half holds off the automatic play of all flippers.
 */
#include "game/prize_machine/table/ball_flipper_controller.h"

#include "base/random.h"
#include "engine/input/touch.h"
#include "engine/physics/joints.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

constexpr float kReadyAngle = 60;
constexpr Delay kStroke = Seconds(0.3F);
constexpr float kShortestPause = 0.5F;
constexpr float kLongestPause = 1.2F;

}  // namespace

void BallFlipperController::Awake() {
  hj_ = GetNode().Get<HingeJoint>();
  // Once the game has run for ten seconds, zero counts as a tap long ago, so the flippers play by
  // themselves until the first tap.
  lastHit_ = 0;
  StartRoutine(FireWhileUnattended());
  ListenWhileRunning(Touch::OnFingerDown, [this](const Finger& finger) { OnFingerDown(finger); });
}

bool BallFlipperController::IsReady() const { return std::abs(hj_->Angle()) > kReadyAngle; }

void BallFlipperController::OnFingerDown(const Finger& finger) {
  if (finger.startedOverGui) return;
  // Noted before the side is checked, so a tap for the other flipper counts too.
  lastHit_ = Time::Now();
  const bool isOnLeftHalf = finger.screenPosition.x < Screen::size.x / 2;
  if (isOnLeftHalf == isLeft && IsReady()) Fire();
}

void BallFlipperController::Fire() {
  hj_->useMotor = true;
  // Cancels the drop of an earlier stroke, which would cut this one short.
  Stop("Drop");
  Invoke("Drop", kStroke, [this] { hj_->useMotor = false; });
}

Routine BallFlipperController::FireWhileUnattended() {
  while (true) {
    // A random pause keeps the flippers from beating in step.
    co_await Seconds(Random().Range(kShortestPause, kLongestPause));
    co_await Until([] { return Time::Now() - lastHit_ > AUTO_HIT_TIMER; });
    Fire();
    co_await kStroke;
  }
}

}  // namespace yumblet
