// What the back key does when no window takes it.

#include "engine/application.h"
#include "engine/game_time.h"
#include "engine/input/input.h"
#include "game/core/core.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/dialogs/w_review.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// A rating prompt that is due gets its turn first, and quits when it closes.
void Quit() {
  if (!WReview::CheckForAutoReviewPopUp()) return Application::Quit();
  WReview::ShowDuePrompt(/*quitOnClose=*/true);
}

// A catch attempt stands still while the player makes up their mind, and goes on as it was on "No". A quit leaves it
// standing.
Action PauseAnAttempt() {
  const GardenSceneController* const garden = GardenSceneController::Find();
  if (!garden || garden->gameState == GardenGameState::Idle) return {};
  const float scale = std::exchange(Time::scale, 0.F);
  return [scale] {
    if (Time::scale == 0) Time::scale = scale;
  };
}

}  // namespace

void Core::HandleBackKey() {
  if (!Input::BackPressed() || blockInput.Count() > 0 || windowManager->currentActiveWindow() || isLoadingScene) return;

  if (IsActiveScene(SceneID::GardenScene) && GardenSceneController::isVisiting) {
    GardenSceneController::isVisiting = false;
    GardenSceneController::isInactive = false;
    LoadScene(SceneID::GardenScene);
  } else if (IsActiveScene(SceneID::HomeScene) && HomeSceneController::isVisiting) {
    HomeSceneController::isVisiting = false;
    LoadScene(SceneID::HomeScene);
  } else if (tutorialManager->currentTutorialId.empty()) {
    windowManager->ShowConfirmationWindow("Quit Game", "Are you sure you want to quit?", Quit, PauseAnAttempt(), "Quit",
                                          "No");
  }
}

}  // namespace yumblet
