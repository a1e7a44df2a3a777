// The tutorials that start in the garden, and what their steps ask of it.

#include "engine/canvas/toggle.h"
#include "engine/input/selectable.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/garden/claw/claw_panel_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/player/save_queue.h"
#include "game/tutorial/garden_tutorial_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"

namespace yumblet {
namespace {

// The first of these that the player is ready for is played.
constexpr std::array kOwnGardenTutorials = {"intro",           "drone_control",    "monster_power",
                                            "catch_batteries", "respawn_monsters", "prize_machine",
                                            "free_feathers",   "visit_neighbor",   "upgrades"};
constexpr int kGiftOfHelpBatteries = 5;
// The super claw's place in the panel's list of toggles, counted from 0.
constexpr int kSuperClawToggle = 1;

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }

// Asks isAllowed about each toggle by its place in the panel's list. The toggle and its Selectable
// are set together, so that the two cannot disagree.
void AllowClaws(const ClawPanelController& panel, const std::function<bool(int)>& isAllowed) {
  for (int idx = 0; const Ref<Toggle> toggle : panel.clawBoosterToggles) {
    toggle->interactable = isAllowed(idx++);
    toggle->GetNode().Get<Selectable>()->SetEnabled(toggle->interactable);
  }
}

// The batteries are given as a pending change that is settled only when the save reports
// completion. The tutorial hears of it after that, so its next step finds the gift in place. Input
// is blocked meanwhile.
void GiveHelpBatteries() {
  // The assignment sets the value in memory and passes the same value to the queue. It replaces
  // the whole mask of catches at the built-in neighbour, and does not add a bit to it.
  SaveManager::AddToSaveQueue("alienMons", SaveManager::playerData.alienMons = 1);
  const auto gift = PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::Cheat, ItemsSubType::HelpToken,
                                        kGiftOfHelpBatteries);
  const auto onSaved = [gift] {
    gift.Settle();
    Tutorial().TriggerTutorial("save_completed");
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = onSaved, .autoSaveLocal = true, .blockInput = true});
}

// The moment's delay lets the player see what the step is about.
Routine PauseGame() {
  // Taps are held back for the delay and let through again before time stops, so that a tap can
  // answer the paused step. Time then stands still until resume_game.
  Tutorial().blockFingerTap = true;
  co_await RealSeconds(1);
  Tutorial().blockFingerTap = false;
  Time::scale = 0;
}

}  // namespace

void GardenSceneController::CatchReady() {
  if (isVisiting) {
    Tutorial().CheckForTutorial("visit_completed");
  } else {
    for (const char* tutorial : kOwnGardenTutorials) Tutorial().CheckForTutorial(tutorial);
  }
  // Asked after the others, so the garden's own tutorials go first, and asked on visits as well.
  if (HasBattery()) Tutorial().CheckForTutorial("free_claws");
  // Comes after the checks, so that a tutorial which has just begun also hears it.
  Tutorial().TriggerTutorial("catch_ready");
  // This can run again while the popups are still being shown; stopping the old routine keeps a
  // single one alive.
  Stop("ShowPopups");
  StartRoutine("ShowPopups", ShowPopups());
}

// An action that matches no name here is ignored.
void GardenSceneController::OnTutorialAction(const std::string& action) {
  const Core& core = Core::Instance();
  if (action == "check_for_control_tut") {
    // The check waits a frame because this handler runs inside the tutorial manager's own event.
    InvokeNextFrame([] { Tutorial().CheckForTutorial("drone_control"); });
  } else if (action == "show_move_tutor") {
    // The demonstration arrives some time later. Until then the pointer is null, and
    // show_move_right does nothing.
    InstantiateAsync("move_claw_tutorial", uiCanvas.Get(),
                     [this](Node& demo) { moveTutorialController_ = demo.Get<GardenTutorialController>(); });
  } else if (action == "show_move_right") {
    if (moveTutorialController_) moveTutorialController_->PlayRight();
  } else if (action == "pause_game") {
    // The name lets resume_game find the routine. If that comes 0.4 seconds in, the routine is
    // stopped before it can lift its block on taps, so the block is lifted there instead.
    StartRoutine("PauseGame", PauseGame());
  } else if (action == "resume_game") {
    // A step that has ended early must not pause the game afterwards.
    if (IsPending("PauseGame")) Tutorial().blockFingerTap = false;
    Stop("PauseGame");
    Time::scale = 1;
  } else if (action == "highlight_upgrades") {
    Animate(machinesButton).Scale(1.1F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo);
  } else if (action == "unhighlight_upgrades") {
    Animate(machinesButton).Kill();
    // Ending the endless loop can leave the button at some size between 1 and 1.1, so the size is
    // put back by hand.
    machinesButton->scale = Vec2(1);
  } else if (action == "disable_menus") {
    core.menuController->DisableMenuButton();
  } else if (action == "enable_menus") {
    core.menuController->EnableMenuButton();
  } else if (action == "disable_claw_booster") {
    AllowClaws(*clawPanelController, [](int) { return false; });
  } else if (action == "enable_claw_booster") {
    AllowClaws(*clawPanelController, [](int) { return true; });
  } else if (action == "set_only_super_claw") {
    AllowClaws(*clawPanelController, [](int idx) { return idx == kSuperClawToggle; });
  } else if (action == "give_battery") {
    core.itemsManager->Add(AcquisitionKind::Soft, TransactionContext::Cheat, ItemsSubType::CatchToken, 1, true);
  } else if (action == "give_help_batteries") {
    GiveHelpBatteries();
  } else if (action == "go_back") {
    // Taking the button's own path also clears the visit before the garden is loaded.
    OnButtonClick("back");
  }
}

}  // namespace yumblet
