/*
 * Slides the claw drawer between its open and closed places and picks which toggles show. Toggle
 * checks whether a move is allowed, TweenOut and TweenIn tell the menu and tutorials, and Slide
 * does the moving. tweenedIn means closed, and changes only when a slide ends.
 */
#include "game/garden/claw/claw_panel_controller.h"

#include <algorithm>
#include <array>

#include "engine/canvas/toggle.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/tooltip_manager.h"

namespace yumblet {
namespace {

// Every move first takes the panel off the screen, where its toggles are swapped unseen.
constexpr float kOffScreen = 150;
constexpr float kShortSlide = 0.2F;
constexpr float kLongSlide = 0.3F;

}  // namespace

// Only Toggle asks this; direct calls to TweenIn, TweenOut and ChooseNormalClaw go ahead
// regardless.
bool ClawPanelController::IsLockedByTutorial() {
  constexpr std::array kLocking{"respawn_monsters", "prize_machine",   "free_feathers",
                                "visit_neighbor",   "visit_completed", "upgrades"};
  return std::ranges::count(kLocking, Core::Instance().tutorialManager->currentTutorialId) > 0;
}

void ClawPanelController::Awake() {
  // The laid-out x is kept as the open place while the panel jumps to the closed one, so hideXPos
  // must be set by now.
  openXPos_ = std::exchange(GetNode().position.x, hideXPos);
  arrowIcon->scale.x = -1;
}

void ClawPanelController::Start() {
  // A saved index outside the list is pulled to its nearest end: with four toggles, 7 becomes 3.
  // The list must not be empty.
  const int last = std::clamp<int>(LocalSaveManager::localData.lastClawUsed, 0, std::ssize(clawBoosterToggles) - 1);
  clawBoosterToggles.at(last)->SetOn(true);
  ShowToggles(false);
  Animate(arrowIcon).LocalMoveX(10, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void ClawPanelController::Toggle() {
  if (IsLockedByTutorial() || isTweening || !clawBoosterToggles.front()->interactable) return;
  tweenedIn ? TweenOut() : TweenIn();
}

void ClawPanelController::TweenOut() {
  Slide(true);
  Core::Instance().menuController->HidePanel(true);
  Core::Instance().tutorialManager->TriggerTutorial("claw_panel_tweens");
}

void ClawPanelController::TweenIn() {
  if (!GetNode().IsActiveInHierarchy()) return;
  Slide(false);
  Core::Instance().menuController->ShowPanel();
  Core::Instance().tooltipManager->HideTooltipImmediately();
}

void ClawPanelController::ChooseNormalClaw() {
  clawBoosterToggles.front()->SetOn(true);
  LocalSaveManager::localData.lastClawUsed = 0;
  LocalSaveManager::SaveToDisk();
  // A slide on its way swaps the toggles itself.
  if (tweenedIn && !isTweening) ShowToggles(false);
}

void ClawPanelController::Slide(bool open) {
  Node& panel = GetNode();
  isTweening = true;
  panel.SetActive(true);
  // Drops moves still under way, since a direct call can come in the middle of a slide.
  Animate(panel).Kill();
  const float away = open ? kShortSlide : kLongSlide;
  Animate(panel).LocalMoveX(hideXPos + kOffScreen, away).OnComplete([this, open] {
    ShowToggles(open);
    arrowIcon->scale.x = open ? 1 : -1;
  });
  // The second leg waits out the first. Opening takes 0.2 seconds to leave and 0.3 to come in,
  // closing the reverse, so both last 0.5.
  Animate(panel)
      .LocalMoveX(open ? openXPos_ : hideXPos, open ? kLongSlide : kShortSlide)
      .SetDelay(away)
      .OnComplete([this, open] {
        isTweening = false;
        tweenedIn = !open;
        if (open) Core::Instance().tutorialManager->TriggerTutorial("claw_panel_opened");
      });
}

void ClawPanelController::ShowToggles(bool all) const {
  for (const Ref<yumblet::Toggle> toggle : clawBoosterToggles) toggle->GetNode().SetActive(all || toggle->isOn);
}

}  // namespace yumblet
