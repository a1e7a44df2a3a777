/*
 * Decides what the player should do next and has the tutorial hand point at it. SuggestNextStep
 * goes through the choices in a fixed order and takes the first that fits; RepeatHint then brings
 * the hand back every second. Each repeat bears the name of its target node, and ListenForHints
 * and CancelHints stop it by that name.
 */
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/monsters/monster_rules.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "game/prize_machine/launch_button_controller.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/prize_rules.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/dialogs/w_review.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// A hint is named after the node that the hand points at.
constexpr const char* kRefillHint = "Refill Button";
constexpr const char* kAutoHint = "Auto Button";
constexpr const char* kCatchHint = "Btn Catch";

// Below this level the player is reminded of how the game goes round.
constexpr int kSeasonedLevel = 5;

// A token alone is not enough: a monster must be there too, or the respawn cooldown must have run
// out.
bool CanCatch() {
  const Core& core = Core::Instance();
  return core.itemsManager->HasAmount(ItemsSubType::CatchToken, 1) &&
         (MonsterRules::GetTotalAvailableMonsters() > 0 ||
          !core.cooldownManager->IsOnCooldown(CooldownID::MonsterAutoRespawn));
}

}  // namespace

void PrizeMachineSceneController::ListenForHints() {
  const Core& core = Core::Instance();
  ListenWhileRunning(core.firebaseManager->OnPrizeTokenRefilled, [this, &core] {
    Stop(kRefillHint);
    // In the tutorial the hand has just moved on to the launch button.
    if (core.tutorialManager->currentTutorialId.empty()) core.tutorialManager->HideHand();
  });
  ListenWhileRunning(core.tutorialManager->OnTutorialAction, [this, &core](const std::string& action) {
    if (action != "change_name") return;
    core.windowManager->ShowWindow("WChangeName", true);
    // The hint can start at once, since it holds back while the name window is open.
    RepeatHint(kAutoHint);
  });
}

void PrizeMachineSceneController::SuggestNextStep() {
  const Core& core = Core::Instance();
  if (WReview::CheckForAutoReviewPopUp()) {
    WReview::ShowDuePrompt(/*quitOnClose=*/false);
  } else if (PrizeRules::IsFreeRefillDue()) {
    RepeatHint(kRefillHint);
  } else if (PrizeRules::HasBattery()) {
    RepeatHint(kAutoHint);
  } else if (!CanCatch()) {
    // No battery and no free refill are left at this point, so on an idle machine the press opens
    // the no-battery window.
    launchButtonController->PressButton(false);
  } else if (core.experienceManager->GetLevel() < kSeasonedLevel) {
    core.tutorialManager->ShowGameplayFlow(WhileAlive([this] { RepeatHint(kCatchHint, 0.5F); }));
  } else {
    RepeatHint(kCatchHint);
  }
}

void PrizeMachineSceneController::RepeatHint(const char* target, float firstDelay) {
  // The callback keeps the bare pointer, so a target must outlive the timer, as the literals above
  // do.
  InvokeRepeating(target, Seconds(firstDelay), 1, [target] {
    const Core& core = Core::Instance();
    if (core.windowManager->currentActiveWindow() || !Scenes::Find(target)) return;
    core.tutorialManager->ShowHandWithInitializationOnce(target, TutorialManager::HandAnim::tap_bottom);
  });
}

void PrizeMachineSceneController::CancelHints() {
  // Hiding the hand alone would not last: a repeat still running would bring it back within a
  // second or so.
  for (const char* hint : {kRefillHint, kAutoHint, kCatchHint}) Stop(hint);
  Core::Instance().tutorialManager->HideHand();
}

}  // namespace yumblet
