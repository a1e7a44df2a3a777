/*
 * Takes the claw from Idle through Dropping and Grabbing to Lifting, by changing the constant
 * force on the holder and the motor speeds of the grips. The button starts the drop and can start
 * the grab, and a timer turns the grab into the lift. Monsters are reported as they enter and
 * leave, and a claw that is empty while lifting has a short delay before the attempt fails, which
 * a new contact cancels.
 */
#include "game/garden/claw/claw_controller.h"

#include <algorithm>
#include <utility>

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/input/touch.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/core.h"
#include "game/garden/garden_scene_controller.h"
#include "game/monsters/monster.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

constexpr float kDashForce = 200;

}  // namespace

void ClawController::Awake() {
  gameController_ = GardenSceneController::Find();
  // The counter is static and would otherwise carry over from an earlier claw.
  Monster::totalColliderEnteringClawTrigger = 0;
  ListenWhileRunning(Touch::OnFingerSet, [this](const Finger& finger) { OnFingerSet(finger); });
  ListenWhileRunning(Touch::OnFingerUp, [this](const Finger&) {
    StopMove();
    touchPushes_ = 0;
  });
  ListenWhileRunning(Touch::OnFingerSwipe, [this](const Finger& finger) { OnFingerSwipe(finger); });
}

void ClawController::Start() {
  // This is the neutral force that SetThrust adds to, so it must be read before the first thrust.
  initialConstantForceY_ = holderRB->constantForce.y;
  SetGripPower(grabbingGripPower);
  propellerSound_ = Sound::PlayLoop("drone_propeller", GetNode());
  WatchForBumps();
  BuildContactFlash();
}

void ClawController::Update() {
  if (clawState == ClawState::Dropping) WatchDrop();
  if (clawState == ClawState::Lifting) WatchLift();
}

// A player who leaves a visit in the middle of a lift must not take its slow motion along.
void ClawController::OnDestroy() {
  // A fixed step other than the default is the sign that slow motion is on.
  if (Time::fixedDelta != Time::kDefaultFixedDelta) Time::SetSlowMotion(1);
}

bool ClawController::IsPlayStarted() const { return gameController_->gameState == GardenGameState::Started; }

bool ClawController::IsInControlTutorial() {
  return Core::Instance().tutorialManager->currentTutorialId == "drone_control";
}

void ClawController::TriggerTutorial(std::string_view trigger) {
  Core::Instance().tutorialManager->TriggerTutorial(trigger);
}

void ClawController::OnClawTriggerButtonPressed() {
  if (!IsPlayStarted()) return;
  if (clawState == ClawState::Idle) {
    // Later presses go to BeginGrab, which ignores them unless the claw is sinking. The control
    // lesson also refuses a grab until a monster is in the claw.
    Drop();
  } else if (monsterGrabbed || !IsInControlTutorial()) {
    BeginGrab();
  }
}

void ClawController::Drop() {
  clawState = ClawState::Dropping;
  // This joint has to go before the claw can sink. It is gone for good afterwards, so Drop can run
  // only once for each claw.
  std::exchange(holderTJ, nullptr)->Destroy();
  SetThrust(-dropSpeed);

  gameController_->clawTriggerIcon->sprite = "lift_icon";
  gameController_->clawTriggerIcon->SetNativeSize();
  ShowButtons(false);
  Invoke(RealSeconds(1), [this] {
    // The state is checked again because the grab may have begun within that second, and the
    // buttons must not come back then.
    ShowButtons(LocalSaveManager::localData.clawControlSetting != 1 && clawState == ClawState::Dropping);
  });

  startStagnantTime_ = Time::Now();
  LightDropping();
  TriggerTutorial("claw_dropped");
  StartRoutine(PauseForSteeringLesson());
}

Routine ClawController::PauseForSteeringLesson() {
  // In the lesson, input stays blocked for as long as this routine holds the local, through the
  // two seconds. Elsewhere the hold is empty.
  const Hold block = IsInControlTutorial() ? Core::Instance().blockInput.Take() : Hold();
  co_await RealSeconds(2);
  TriggerTutorial("dropped_a_sec");
  if (IsInControlTutorial()) Time::scale = 0;
}

void ClawController::Dash() {
  if (IsInControlTutorial()) return;
  // A second dash starts its second afresh. With the default speeds the thrust goes from -150 to
  // -350 and back.
  Stop("EndDash");
  SetThrust(-dropSpeed - kDashForce);
  Invoke("EndDash", RealSeconds(1), [this] { SetThrust(-dropSpeed); });
}

void ClawController::BeginGrab() {
  if (clawState != ClawState::Dropping) return;
  if (!timesUp_) gameController_->ShowBigText("Grabbing..", false);
  clawState = ClawState::Grabbing;
  // A dash still pending would set the thrust back to sinking in the middle of the grab or the
  // lift.
  Stop("EndDash");
  SetThrust(0);
  SetGripPower(-grabbingGripPower);
  Invoke(Seconds(GRAB_SECONDS), [this] { OnGrabTimer(); });
  gameController_->clawTriggerButton->SetActive(false);
  TriggerTutorial("claw_grabbed");
}

void ClawController::OnGrabTimer() {
  if (clawState != ClawState::Grabbing) return;
  Lift();
  if (!IsInControlTutorial()) return;
  TriggerTutorial("claw_lifted");
  Time::scale = 0;
  // The arrows arrive later, so they are placed in the callback, when their size can be measured.
  InstantiateAsync("tutorial_guide_arrow", nullptr, [this](Node& arrows) { PlaceBeside(arrows); });
}

// The arrows that show the way up rise beside the claw, on its side towards the middle, so that they cover neither the
// drone nor what it holds.
void ClawController::PlaceBeside(Node& arrows) {
  constexpr float kGap = 0.3F;
  float halfWidth = 0;
  for (const SpriteRenderer* arrow : arrows.GetAllInChildren<SpriteRenderer>()) {
    halfWidth = std::max(halfWidth, arrow->Bounds().Size().x / 2);
  }
  const Rect claw = Bounds();
  const float side = claw.Center().x <= 0 ? 1.F : -1.F;
  // For a claw from -2 to -1 and arrows of half width 0.25, the side is 1 and x becomes -1 + 0.3 +
  // 0.25 = -0.45.
  arrows.position.x = (side > 0 ? claw.max.x : claw.min.x) + side * (kGap + halfWidth);
}

void ClawController::Lift() {
  clawState = ClawState::Lifting;
  SetThrust(liftSpeed);
  // The motors go on closing during the lift, since their pressure is what holds the monster.
  SetGripPower(-liftingGripPower);
  if (rigidHingeJointOnLift) LockGrips();
  if (monsterGrabbed) {
    for (const Ref<Monster>& held : monstersInClaw_) {
      if (held) held->Lifted();
    }
    LightLifting();
  } else {
    FailSoon();
  }
  gameController_->targetLine->SetActive(true);
}

void ClawController::LockGrips() {
  const auto lock = [this](HingeJoint& grip, float angle) {
    // Equal lower and upper limits leave the hinge no play. The old limits are kept for
    // ReverseRigidHingeJoint. Each grip must have limits, because they are dereferenced here.
    initialLimits_.emplace_back(grip, *std::exchange(grip.limits, AngleLimits{angle, angle}));
  };
  for (const Ref<HingeJoint> grip : leftGrips) lock(*grip, grip->limits->min);
  for (const Ref<HingeJoint> grip : rightGrips) lock(*grip, grip->limits->max);
}

void ClawController::ReverseRigidHingeJoint() {
  // Does nothing if the grips were never locked.
  for (const auto& [grip, limits] : initialLimits_) grip->limits = limits;
}

void ClawController::StopClaw() {
  propellerSound_.Stop();
  SetThrust(0);
}

void ClawController::SetMonsterGrabbed(Monster& monster) {
  // A monster is listed once however often it is reported, so a single removal is enough to clear
  // it.
  if (std::ranges::find(monstersInClaw_, &monster) == monstersInClaw_.end()) monstersInClaw_.emplace_back(monster);
  monsterGrabbed = monster;
  // A catch within the delay calls off the failure that an empty claw has started.
  Stop("OnGrabFailed");
  Stop("TellSlip");
  slipReason_ = {};
  const bool wasToldLost = std::exchange(isSlipTold_, false);
  LightDetectedMonster();
  // A monster that a struggle bumps out and back in as the claw rises was held all along: its contact was told below.
  // One that the player was told had slipped away, and that falls back in, is caught again.
  if (clawState != ClawState::Lifting || wasToldLost) FlashContact(monster);
  TriggerTutorial("monster_detected");
}

void ClawController::RemoveMonsterGrabbed(Monster& monster) {
  // References that have become empty are swept out as well, or the claw would never count as
  // empty.
  std::erase_if(monstersInClaw_, [&monster](const Ref<Monster>& held) { return !held || held == &monster; });
  lastMonsterGrabbed_ = monster;
  // Another one is still between the grips, and the claw holds on to that.
  if (!monstersInClaw_.empty()) {
    if (!monsterGrabbed || monsterGrabbed == &monster) monsterGrabbed = monstersInClaw_.back();
    return;
  }
  if (IsDevelopmentBuild()) Log::Info("Remove Monster Grabbed!");
  monsterGrabbed = nullptr;
  StopLights();
  if (clawState == ClawState::Dropping) LightDropping();
  if (clawState == ClawState::Grabbing || clawState == ClawState::Lifting) ExplainSlip();
  // While still grabbing, an empty claw may yet catch something. If it doesn't, Lift finds it
  // empty and starts the failure itself.
  if (clawState != ClawState::Lifting) return;
  if (IsDevelopmentBuild()) Log::Info("INVOKE GRAB FAILED");
  FailSoon();
}

void ClawController::FailSoon() {
  // The name lets SetMonsterGrabbed cancel the timer. Play is checked when it fires, because the
  // attempt may have ended in the meantime.
  Invoke("OnGrabFailed", Seconds(GRAB_FAIL_DELAY), [this] {
    if (IsPlayStarted()) gameController_->OnLevelFailed(lastMonsterGrabbed_.Get());
  });
}

void ClawController::ShowButtons(bool show) const {
  gameController_->clawTriggerButton->SetActive(show);
  gameController_->clawControlPanelController->SetActive(show);
}

void ClawController::SetThrust(float aboveNeutral) const {
  holderRB->constantForce.y = initialConstantForceY_ + aboveNeutral;
}

void ClawController::SetGripPower(float power) const {
  // The two sides mirror each other, so the same movement needs opposite motor signs.
  for (const Ref<HingeJoint> grip : leftGrips) grip->motorSpeed = power;
  for (const Ref<HingeJoint> grip : rightGrips) grip->motorSpeed = -power;
}

}  // namespace yumblet
