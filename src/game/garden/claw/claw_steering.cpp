// How touches steer the claw.

#include <cmath>

#include "engine/input/finger.h"
#include "engine/screen.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/garden/claw/claw_controller.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/garden_tutorial_controller.h"

namespace yumblet {
namespace {

constexpr float kHoverRange = Constants::SCREEN_HORIZONTAL_EDGE - ClawController::TARGET_JOINT_MARGIN;
constexpr float kFlightRange = 3;
// How far the steering lesson has the player go.
constexpr float kLessonLeft = -2;
constexpr float kLessonRight = 1;

}  // namespace

// A finger that holds still, or slides sideways, steers by the half of the screen that it is on. One that sweeps up or
// down is making a gesture, which would otherwise push the claw aside on its way.
void ClawController::OnFingerSet(const Finger& finger) {
  if (!IsPlayStarted() || finger.startedOverGui) return;
  if (finger.isSweeping && std::abs(finger.swipeDelta.y) > std::abs(finger.swipeDelta.x)) {
    // It steered for the few frames before it could be told from a hold: that push is given back.
    if (inputMoveDir_ != 0) StopMove();
    pushesToTakeBack_ -= std::exchange(touchPushes_, 0);
    return;
  }
  // A finger at rest holds: what it has steered until now stays steered, even if it sets off downwards next.
  if (finger.screenDelta == Vec2(0)) touchPushes_ = 0;
  finger.screenPosition.x < Screen::size.x / 2 ? MoveLeft() : MoveRight();
}

void ClawController::OnFingerSwipe(const Finger& finger) {
  if (!IsPlayStarted()) return;
  const Vec2 delta = finger.swipeDelta;
  const bool takesGestures = LocalSaveManager::localData.clawControlSetting != 0;
  if (delta.y < -std::abs(delta.x)) {
    if (clawState == ClawState::Dropping) {
      Dash();
    } else if (clawState == ClawState::Idle && takesGestures) {
      Drop();
    }
  } else if (delta.y > std::abs(delta.x) && takesGestures) {
    BeginGrab();
  }
}

void ClawController::MoveLeft() {
  if (!BeginMove(-1, !movedLeft_ && !movedRight_) || holderRB->Position().x >= kLessonLeft) return;
  movedLeft_ = true;
  StopMove();
  TriggerTutorial("moved_left");
}

void ClawController::MoveRight() {
  if (!BeginMove(1, movedLeft_ && !movedRight_) || holderRB->Position().x <= kLessonRight) return;
  movedRight_ = true;
  StopMove();
  TriggerTutorial("moved_right");
}

// Tells whether the move is one of the steering lesson, in which time runs only while the player steers as told.
bool ClawController::BeginMove(float direction, bool isDueInTutorial) {
  const bool isLesson = IsInControlTutorial();
  if (isLesson && (clawState == ClawState::Idle || !isDueInTutorial)) {
    StopMove();
    return false;
  }
  if (Core::Instance().blockInput.Count() > 0) return false;
  inputMoveDir_ = direction;
  pushesToTakeBack_ = 0;
  if (isLesson) Time::scale = 1;
  return isLesson;
}

void ClawController::StopMove() {
  inputMoveDir_ = 0;
  if (!GardenTutorialController::isActive) return;
  if (movedLeft_ && movedRight_ && Core::Instance().blockInput.Count() <= 0) TriggerTutorial("moved_left_right");
  if (IsInControlTutorial() && !movedRight_) Time::scale = 0;
}

// Steers while the player holds, and afterwards gives back, push by push, what a touch that became a swipe steered.
void ClawController::FixedUpdate() {
  if (inputMoveDir_ != 0) {
    if (Push(inputMoveDir_)) touchPushes_ += static_cast<int>(inputMoveDir_);
  } else if (pushesToTakeBack_ != 0) {
    const int direction = pushesToTakeBack_ > 0 ? 1 : -1;
    // At a limit there is nothing more to give back.
    pushesToTakeBack_ = Push(static_cast<float>(direction)) ? pushesToTakeBack_ - direction : 0;
  }
}

bool ClawController::IsOverMonster() const {
  return (clawState == ClawState::Dropping || clawState == ClawState::Grabbing) && monsterGrabbed;
}

// One physics step's push, unless the claw is at the limit on that side.
bool ClawController::Push(float direction) {
  const Vec2 push(direction * horizontalSpeed, 0);
  if (holderTJ) {
    const Vec2 target = holderTJ->Target();
    if (target.x * direction >= kHoverRange) return false;
    holderTJ->SetTarget(target + push / 5000.F);
  } else {
    if (holderRB->Position().x * direction >= kFlightRange) return false;
    holderRB->AddForce(push);
  }
  return true;
}

}  // namespace yumblet
