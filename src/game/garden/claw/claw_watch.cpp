// What the claw looks out for on its way down and up, and how its light tells of it.

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/monsters/monster.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/widgets/panel_controller.h"

namespace yumblet {
namespace {

// The seconds that the claw may rest before it grabs by itself.
constexpr float kAutoLiftTimer = 5;
// It sinks when it is this fast, and a rest is over when it has sunk for this long.
constexpr float kSinkingSpeed = 0.5F;
constexpr float kSinkingSeconds = 0.3F;
constexpr float kOutOfEarshot = 8;

// Stages count from 1 and the table from 0, so stage 0 would make at() throw. The stored distance
// is negated into a height.
float BottomOf(int stage) { return -Ravine::maxClawDistancePerStage.at(stage - 1); }

}  // namespace

void ClawController::WatchDrop() {
  if (holderRB->Velocity().y > -kSinkingSpeed) {
    isDroppingReal_ = false;
    if (std::exchange(isDropping_, false)) {
      startStagnantTime_ = Time::Now();
    } else if (TutorialManager::isCaughtFirstMonster || !monsterGrabbed) {
      CountDown();
    }
  } else if (!std::exchange(isDroppingReal_, true)) {
    startDroppingTime_ = Time::Now();
  } else if (Time::Now() - startDroppingTime_ > kSinkingSeconds && !std::exchange(isDropping_, true)) {
    autoLiftTimerNormalized_ = 1;
  }
  if (holderRB->Position().y < BottomOf(gameController_->availableStages)) SetThrust(0);
  AnnounceStage();
}

void ClawController::CountDown() {
  const float left = kAutoLiftTimer - static_cast<float>(Time::Now() - startStagnantTime_);
  const float whole = std::nearbyint(left);
  autoLiftTimerNormalized_ = left / kAutoLiftTimer / 5;
  // True in the call where the time crosses a whole second: from 3.01 to 2.99, whole is 3 and a 3
  // is shown. The crossings of 5 and 4 pass without a text.
  const bool hasJustPassed = std::exchange(prevTimeLeft_, left) >= whole && left < whole;
  if (hasJustPassed && whole < 4) {
    if (whole > 0) {
      gameController_->ShowCountdownText(static_cast<int>(whole));
    } else if (!monsterGrabbed) {
      gameController_->ShowBigText("Time's up!", false);
      timesUp_ = true;
    }
  }
  if (left < 0) BeginGrab();
}

void ClawController::AnnounceStage() {
  if (currentStage_ >= gameController_->availableStages) return;
  // Stage 1 is announced at the first call, without asking BottomOf for stage 0. A later one waits
  // until the holder is below the stage before it, and raising currentStage_ keeps it from being
  // announced again.
  if (currentStage_ > 0 && holderRB->Position().y >= BottomOf(currentStage_)) return;
  gameController_->stageInfoPanelController->TweenIn();
  gameController_->stageInfoText->text = fmt::format("Stage {}", ++currentStage_);
  Invoke(Seconds(2), [this] { gameController_->stageInfoPanelController->TweenOut(); });
}

void ClawController::WatchLift() const {
  const Vec2 at = holderRB->Position();
  if (at.y > kOutOfEarshot) propellerSound_.Stop();
  // Covers the stretch from 2 down to 1 above the holder. The sign's own state serves as memory,
  // so the sound plays when the rock is first met and not on every call beneath it.
  const bool isUnderRock = static_cast<bool>(Physics::Raycast(at + Vec2(0, 2), {0, -1}, 1, MaskOf(Layers::kOverhang)));
  Node& sign = *gameController_->warningSign;
  if (isUnderRock && !sign.IsActive()) Sound::Play("overhang_warning");
  sign.SetActive(isUnderRock);
}

void ClawController::AddEnergy() {
  isCalmingActive = true;
  indicatorLightSprite->sprite = "indicator_green";
  gameController_->gotSpiritPS->Play();
  // Without this, the timer of an earlier call would end the calm of a later one too soon.
  Stop("StopCalmingSpirit");
  Invoke("StopCalmingSpirit", Seconds(CALM_SPIRIT_DURATION), [this] {
    isCalmingActive = false;
    indicatorLightSprite->sprite = "indicator_off";
    gameController_->gotSpiritPS->StopEmitting();
  });
}

void ClawController::LightDropping() { Light("indicator_yellow", &ClawController::CountdownBlinkPeriod); }

void ClawController::LightDetectedMonster() { Light("indicator_green", &ClawController::CountdownBlinkPeriod); }

void ClawController::LightLifting() { Light("indicator_red", &ClawController::LiftBlinkPeriod); }

// The period comes as a method, not a number, so that Blink can ask again before each change and
// keep pace with the countdown or the climb.
void ClawController::Light(const char* colour, BlinkPeriod period) {
  StopLights();
  StartRoutine("Light", Blink(colour, period));
}

void ClawController::StopLights() {
  Stop("Light");
  indicatorLightSprite->sprite = "indicator_off";
}

Routine ClawController::Blink(const char* colour, BlinkPeriod period) {
  for (bool isOn = true;; isOn = !isOn) {
    co_await Seconds((this->*period)());
    indicatorLightSprite->sprite = isCalmingActive ? "indicator_green" : isOn ? colour : "indicator_off";
  }
}

// Gives 0.9 seconds while sinking, then from 0.34 down to 0.2 as the rest runs out, since
// CountDown sets the timer to 0.2 at most.
float ClawController::CountdownBlinkPeriod() const { return autoLiftTimerNormalized_ * 0.7F + 0.2F; }

float ClawController::LiftBlinkPeriod() const {
  return std::clamp((kStartHeight - holderRB->Position().y) * 2 / 30 + 0.1F, 0.1F, 1.5F);
}

}  // namespace yumblet
