// Scene changes and re-initialisation.

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/core/loading_curtain.h"
#include "game/core/time_manager.h"
#include "game/economy/pending_change.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/social/w_social.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/widgets/camera_fit_screen.h"
#include "game/ui/window_manager.h"
#include "platform/analytics.h"
#include "platform/crash_reporter.h"

namespace yumblet {
namespace {

struct Zoom {
  float delay;
  float duration;
};

// The old scene zooms out to this height of view as the curtain falls, and the new one in from it as the curtain rises.
constexpr float kFarUnitsSize = 20;
// Ends 0.93 s after it starts (0.43 + 0.5), just after the curtain's fall of 0.9 s, so the camera
// is still moving when the cloth closes.
constexpr Zoom kZoomOut{.delay = 0.43F, .duration = 0.5F};
// Ends after 0.3 + 0.3 = 0.6 s, the same time that the curtain takes to rise.
constexpr Zoom kZoomIn{.delay = 0.3F, .duration = 0.3F};
// A scene that is loaded but held back shows as 75 percent.
constexpr float kPercentPerProgress = 100 / 1.2F;

CameraFitScreen* MainCameraFit() {
  const Camera* const camera = Camera::Main();
  return camera ? camera->GetNode().Get<CameraFitScreen>() : nullptr;
}

// The tween changes only the field, so ComputeResolution has to follow on each update. Unscaled
// time keeps slow motion from stretching the zoom, which has to keep pace with the curtain.
void ZoomTo(CameraFitScreen& fit, float unitsSize, Zoom zoom) {
  Tween& tween = fit.Animate(fit).Field(fit.unitsSize, unitsSize, zoom.duration);
  tween.SetDelay(zoom.delay).Unscaled().OnUpdate([&fit] { fit.ComputeResolution(); });
}

void ZoomOut() {
  if (CameraFitScreen* const fit = MainCameraFit()) ZoomTo(*fit, kFarUnitsSize, kZoomOut);
}

void ZoomIn() {
  if (CameraFitScreen* const fit = MainCameraFit()) {
    // The size that the new scene was built with becomes the target, while the field jumps to the
    // far size. With a scene of 10 units, the exchange returns 10 and leaves 20, and the tween
    // runs from 20 to 10.
    ZoomTo(*fit, std::exchange(fit->unitsSize, kFarUnitsSize), kZoomIn);
    // Applies the far size at once, before the tween's delay has passed.
    fit->ComputeResolution();
  }
}

}  // namespace

bool Core::IsActiveScene(SceneID scene) { return Scenes::ActiveName() == NameOf(scene); }

void Core::SetLoadingPercent(float percent) { curtain_->SetPercent(percent); }

// A call during a running change is dropped together with its action. Otherwise input is blocked
// from here on, and the hold moves into the routine, which gives it back at its end.
void Core::LoadScene(SceneID scene, bool manualActivation, Action onLoadCompleteAction) {
  if (isLoadingScene) return;
  Hold block = blockInput.Take();
  // Set before the windows close, so that none of their closing actions can start a second change.
  isLoadingScene = true;
  manualActivation_ = manualActivation;
  windowManager->CloseAllWindow();
  tooltipManager->HideTooltipImmediately();
  tutorialManager->HideHand();
  OnSceneBeginLoad();
  StartRoutine(ChangeScene(scene, std::move(block), std::move(onLoadCompleteAction)));
}

Routine Core::ChangeScene(SceneID scene, Hold block, Action onLoadCompleteAction) {
  ZoomOut();
  co_await curtain_->Lower(/*withText=*/!IsActiveScene(SceneID::InitScene));
  co_await LoadBehindCurtain(scene);
  // Rebuild sets this flag, so that the curtain stays down over the boot scene. The boot clears it
  // before it loads its first scene, and that change then raises the curtain.
  if (!keepLoadingImageOnComplete) {
    ZoomIn();
    co_await curtain_->Raise();
  }

  // Cleared before the action runs, as LoadScene would ignore a further change that the action
  // asks for.
  isLoadingScene = false;
  if (onLoadCompleteAction) Guarded(onLoadCompleteAction);
  OnSceneLoaded();
  block.End();
  if (scene != SceneID::InitScene) initialSceneLoaded = true;
  services.analytics.SetCurrentScreen(NameOf(scene));
  services.crashReporter.SetCustomKey("current_scene", NameOf(scene));
}

Routine Core::LoadBehindCurtain(SceneID scene) {
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(std::string(NameOf(scene)), /*allowActivation=*/false);
  curtain_->ResetPercent();
  while (!load->isDone) {
    // A progress of 0.6 shows as 50 percent, for instance.
    SetLoadingPercent(load->progress * kPercentPerProgress);
    // Decided anew each frame, so a scene held back by manualActivation_ goes on as soon as the
    // flag is cleared. ReInit relies on this: AbandonRun clears the flag, and without that Rebuild
    // would wait for the held change for ever.
    load->allowActivation = load->progress >= SceneLoad::kReady && !manualActivation_;
    co_await NextFrame();
  }
  SetLoadingPercent(100);
  co_await NextFrame();
}

void Core::ReInit(std::optional<PlayerData> playerData, Action afterReinitAction, bool skipAnim) {
  gameReInitialized = true;
  reInitializing = true;
  // The scene that plays on behind the falling curtain has a state that is being given up, perhaps another account's.
  SaveManager::RefuseSavesUntilReInit();
  AbandonRun();
  // Of two requests the later one counts.
  Stop("ReInit");
  // The routine is named so that a later request can stop it. The action of a stopped request does
  // not run.
  StartRoutine("ReInit", Rebuild(std::move(playerData), std::move(afterReinitAction), skipAnim));
}

Routine Core::Rebuild(std::optional<PlayerData> playerData, Action afterReinitAction, bool skipAnim) {
  const Hold block = blockInput.Take();
  // LoadScene ignores a call during a change, so a change under way has to end first.
  co_await Until([this] { return !isLoadingScene; });
  if (skipAnim) {
    const auto load = Scenes::LoadAsync(std::string(NameOf(SceneID::InitScene)), /*allowActivation=*/true);
    co_await Until([load] { return load->isDone; });
  } else {
    keepLoadingImageOnComplete = true;
    LoadScene(SceneID::InitScene);
    co_await Until([this] { return !isLoadingScene; });
  }

  // The old scene has played on until now.
  AbandonRun();
  // From ReInit until here, a boot scene that starts up finds this set and puts off its boot until
  // OnReInitialized.
  reInitializing = false;
  Init(std::move(playerData));
  timeManager->ApplicationActivated();
  // Runs after Init, so an action that saves, as the boot's restore passes in, writes the new
  // player's data.
  if (afterReinitAction) Guarded(afterReinitAction);
  // The direct load did not go through ChangeScene, which otherwise raises this event.
  if (skipAnim) OnSceneLoaded();
  OnReInitialized();
}

// Runs twice in a rebuild, at the request and again when the old scene is gone, so each step has
// to bear repeating.
void Core::AbandonRun() {
  ++generation_;
  Time::SetSlowMotion(1);
  manualActivation_ = false;
  firebaseManager->ResetSpinner();
  firebaseManager->HideWifiPanel();
  firebaseManager->UnlistenAll();
  SaveManager::ClearSaveQueue();
  PendingChange::ForgetAll();

  // These are static and outlive their scenes, so loading a scene anew does not reset them.
  HomeSceneController::isVisiting = false;
  GardenSceneController::isVisiting = false;
  GardenSceneController::isInactive = false;
  GardenSceneController::sessionConsecutiveFailCount = 0;
  PrizeMachineSceneController::sessionGotIntoAdHoleCount = 0;
  WSocial::leadersCache.clear();
}

}  // namespace yumblet
