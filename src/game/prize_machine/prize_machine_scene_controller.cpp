/*
 * Carries a round from the loading of the ball to its launch, with gameState deciding what the
 * player may do. Start checks the prizes, which leads to LoadBall, and the ball calls StartIdle
 * once it is ready. From there a launch comes from outside or, in auto mode, from StartIdle
 * itself. LaunchBall pays with a battery and gives the power bar's fill to the spring. The jackpot
 * zoom runs beside this cycle, with its own flag.
 */
#include "game/prize_machine/prize_machine_scene_controller.h"

#include "base/random.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/player/firebase_manager.h"
#include "game/prize_machine/launch_button_controller.h"
#include "game/prize_machine/prize_rules.h"
#include "game/prize_machine/table/launch_spring.h"
#include "game/prize_machine/table/prize_ball_controller.h"
#include "game/services/ads_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/camera_fit_screen.h"

namespace yumblet {
namespace {

using enum PrizeMachineGameState;

// From empty to full.
constexpr float kPowerBarSeconds = 0.3F;
// The height of the whole table view. The jackpot zoom asks for half of it, which doubles the
// magnification.
constexpr float kViewHeight = 2 * Constants::SCREEN_VERTICAL_EDGE;
constexpr Vec2 kJackpotView{-0.22F, -2.83F};
constexpr float kZoomSeconds = 0.5F;

void SetMenu() {
  MenuController& menu = *Core::Instance().menuController;
  menu.ShowMenuButton();
  // Until the first refill has been pressed, the menu button is visible but does not react.
  TutorialManager::isFirstRefillPressed ? menu.EnableMenuButton() : menu.DisableMenuButton();
  menu.SetState(MenuState::PrizeMachine);
}

}  // namespace

void PrizeMachineSceneController::Awake() {
  initialDoorXPos_ = prizeGotDoor->WorldPosition().x;
  ListenWhileRunning(Core::Instance().firebaseManager->OnPrizeTokenRefilled, [this] {
    Core::Instance().tutorialManager->TriggerTutorial("refill_completed");
    RefreshRefillButton();
  });
  // An icon promises an offer that the video is to pay for.
  ListenWhileRunning(Core::Instance().adsManager->OnRewardedVideoAvailabilityChanged, [this](bool isAvailable) {
    if (!isAvailable) HideAllAdIcons();
  });
  ListenForHints();
}

void PrizeMachineSceneController::Start() {
  Sound::PlayMusic("prize_machine");
  SetMenu();
  HidePrizeGotObjects();
  CheckPrizes(true);
  RefreshRefillButton();
}

void PrizeMachineSceneController::LoadBall() {
  gameState = LoadingBall;
  // The state stays LoadingBall until this callback, so LaunchBall and the refill button do
  // nothing while the ball drops in.
  launchSpring->ball->LoadBall(WhileAlive([this] { StartIdle(); }));
  OnIntensityChange(PrizeRules::CurrentStep()._Intensity);
  CheckToSpawnAdIcon();
}

void PrizeMachineSceneController::StartIdle() {
  gameState = Idle;
  powerBarImg->fillAmount = 0;
  // The bar fills in 0.3 seconds and empties in 0.3, a cycle of 0.6. It starts at a random point
  // of that cycle: 0.45, for example, is half full on the way down.
  Animate(powerBarImg)
      .Fill(1, kPowerBarSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .Goto(Random().Range(0.F, 2 * kPowerBarSeconds));
  TutorialManager::RefreshTutorialState();
  SetMenu();
  RefreshRefillButton();

  TutorialManager& tutorial = *Core::Instance().tutorialManager;
  LaunchButtonController& launcher = *launchButtonController;
  // Auto mode would launch balls in the middle of a tutorial, so a running tutorial turns it off.
  if (launcher.isAuto && !tutorial.currentTutorialId.empty()) launcher.ToggleAuto();
  tutorial.TriggerTutorial("ball_ready");
  tutorial.CheckForTutorial("refill_batteries");
  // Asked afresh, because the two calls above can change which tutorial is running.
  if (tutorial.currentTutorialId.empty()) SuggestNextStep();
  // Comes last, since a launch leaves the idle state that the steps above prepare. Without a
  // battery, auto mode lets go of the button instead.
  if (launcher.isAuto) PrizeRules::HasBattery() ? LaunchBall() : launcher.ReleaseButton(false);
}

void PrizeMachineSceneController::LaunchBall() {
  // Stops a second tap in the same round from taking another battery.
  if (gameState != Idle) return;
  const Core& core = Core::Instance();
  CancelHints();
  core.tutorialManager->TriggerTutorial("ball_launched");
  core.itemsManager->Subtract(AcquisitionKind::Soft, TransactionContext::LaunchBall, ItemsSubType::PrizeToken, 1, true);
  // Stops the bar where it is. Its fill is read below as the launch power.
  Animate(powerBarImg).Kill();
  core.menuController->DisableMenuButton();
  // The menu would hide the ball at the table's edge, and swallow taps that are meant for the left flipper.
  core.menuController->HidePanel(true);
  gameState = Launched;
  launchSpring->Launch(powerBarImg->fillAmount);
}

void PrizeMachineSceneController::RefreshRefillButton() const {
  refillButton->SetActive(PrizeRules::IsFreeRefillDue());
}

void PrizeMachineSceneController::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName == "refill" && gameState == Idle) Core::Instance().firebaseManager->RefillPrizeToken(false);
}

// An intensity of 9 counts as big, while 8 does not.
bool PrizeMachineSceneController::IsBigJackpotActive() const { return PrizeRules::CurrentStep()._Intensity > 8; }

void PrizeMachineSceneController::ZoomToJackpot() {
  // The ball asks for this in frame after frame, but only the first call passes until
  // EndZoomToJackpot clears the flag. Otherwise the zoom and its sound would start over each time.
  if (std::exchange(zoomedIn_, true)) return;
  ZoomTo(kJackpotView, kViewHeight / 2);
  Sound::SetMusicVolume(0.5F);
  slowMoSound = Sound::PlayLoop("slowmo", GetNode());
}

void PrizeMachineSceneController::EndZoomToJackpot() {
  ZoomTo(Vec2(0), kViewHeight);
  Sound::SetMusicVolume(1);
  zoomedIn_ = false;
}

void PrizeMachineSceneController::ZoomTo(Vec2 center, float unitsSize) {
  // Ends both tweens of an earlier zoom, so that zooming in and out never pull at the camera
  // together.
  Stop("Zoom");
  // Unscaled, because the ball slows the game's time during the zoom, which would stretch these
  // 0.5 seconds.
  Animate(cameraFitScreen->GetNode()).Move(center, kZoomSeconds).Unscaled().Named("Zoom");
  // The new size is applied through ComputeResolution at each step of the tween.
  Animate(cameraFitScreen)
      .Field(cameraFitScreen->unitsSize, unitsSize, kZoomSeconds)
      .Unscaled()
      .Named("Zoom")
      .OnUpdate([this] { cameraFitScreen->ComputeResolution(); });
}

}  // namespace yumblet
