/*
 * Turns touches and the auto button into launches, through the scene controller and subject to its
 * game state. A touch on the launch button goes to PressButton, which launches a ball, ends auto
 * mode during play or offers batteries. ToggleAuto flips the mode and, when the machine is idle,
 * calls PressButton itself, which may call back to switch the mode off again.
 */
#include "game/prize_machine/launch_button_controller.h"

#include "engine/audio/sound.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/input/touch.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/player/firebase_manager.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/prize_rules.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr Delay kHoldForAuto = RealSeconds(1);
constexpr Color kAutoPulse{0.8F, 0.8F, 0.8F};
constexpr Color kAutoGreen = Color::Hex(0x8dff6a);
// How far a button's label sinks with its face.
constexpr float kPressDepth = 7;

void ShowFace(Image& button, std::string sprite, bool isPressed) {
  button.sprite = isPressed ? sprite + "_pressed" : sprite;
  button.GetNode().Child("Face").position.y = isPressed ? -kPressDepth : 0;
}

void OfferBatteries() {
  WindowManager& windows = *Core::Instance().windowManager;
  if (!PrizeRules::IsFreeRefillDue()) return windows.ShowWindow("WNoPrizeBattery");
  windows.ShowConfirmationWindow(
      "Refill Batteries",
      "You are out of batteries. You have FREE Refill available. Do you want to refill your batteries now?",
      [] { Core::Instance().firebaseManager->RefillPrizeToken(false); }, {}, "Refill", "No");
}

}  // namespace

void LaunchButtonController::Awake() {
  ListenWhileRunning(Touch::OnFingerDown, [this](const Finger& finger) {
    if (HitTest(finger.screenPosition) != &launchButtonImage->GetNode()) return;
    isFingerHolding_ = true;
    PressButton(false);
  });
  // Any finger lifted anywhere counts, so sliding off the button cannot leave it down. In auto
  // mode this release changes nothing, and auto goes on after the holding finger has gone.
  ListenWhileRunning(Touch::OnFingerUp, [this](const Finger&) {
    isFingerHolding_ = false;
    ReleaseButton(true);
  });
}

void LaunchButtonController::PressButton(bool fromAuto) {
  Sound::Play("pop");
  if (!IsIdle()) {
    if (isAuto) ReleaseButton(false);
  } else if (PrizeRules::HasBattery()) {
    ShowLaunchPressed(true);
    sceneController->LaunchBall();
    // A finger still down after the second turns auto on. Otherwise the button comes up again,
    // which matters for a press made in code, with no finger to lift.
    if (!fromAuto) Invoke(kHoldForAuto, [this] { isFingerHolding_ && !isAuto ? ToggleAuto() : ReleaseButton(true); });
  } else {
    OfferBatteries();
    // Without a battery auto cannot go on: a tap on the auto button sets isAuto, comes here by way
    // of ToggleAuto, and this second toggle clears it and raises the launch button.
    if (fromAuto) ToggleAuto();
  }
}

void LaunchButtonController::ReleaseButton(bool isAutoRelease) {
  if (!isAuto) {
    ShowLaunchPressed(false);
  } else if (!isAutoRelease) {
    ToggleAuto();
  }
}

void LaunchButtonController::ToggleAuto() {
  Sound::Play("pop");
  isAuto = !isAuto;
  ShowAutoMode();
  if (isAuto && IsIdle()) {
    PressButton(true);
  } else {
    ShowLaunchPressed(isAuto);
  }
}

bool LaunchButtonController::IsIdle() const { return sceneController->gameState == PrizeMachineGameState::Idle; }

void LaunchButtonController::ShowLaunchPressed(bool isPressed) const {
  ShowFace(*launchButtonImage, "button_launch", isPressed);
}

void LaunchButtonController::ShowAutoMode() {
  ShowFace(*autoButtonImage, "button_auto", isAuto);
  autoBtnText->color = isAuto ? kAutoGreen : kWhite;
  // A pulse left running would go on writing the colour set next.
  Animate(autoButtonImage).Kill();
  autoButtonImage->color = kWhite;
  if (isAuto) Animate(autoButtonImage).Tint(kAutoPulse, 0.8F).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace yumblet
