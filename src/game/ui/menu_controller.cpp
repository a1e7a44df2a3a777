/*
 * Drives the navigation menu: which buttons a scene gets, the slide of their panel, and what a
 * press does. SetState switches the buttons by a table, while ShowPanel and HidePanel move the
 * panel between the position that Awake recorded and kHiddenX. OnButtonClick first asks a second
 * table whether the running tutorial refuses the button, then loads a scene, opens a window or
 * slides the panel. The slides share two flags: isShowing_ decides which way the next press of the
 * toggle goes, and hidingPanel_ keeps a slide out from being started twice.
 */
#include "game/ui/menu_controller.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hit_test.h"
#include "engine/input/touch.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/shop_item.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/services/notifications_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

using enum MenuController::Slot;

constexpr float kHiddenX = -500;

// SetState switches off all slots first, so a slot that is missing from a row is hidden in that
// state: GardenFriend has kHomeFriend but not kHome.
const std::map<MenuState, std::vector<MenuController::Slot>> kShownButtons{
    {MenuState::HomeSelf, {kSettings, kShop, kSocial, kPrizeMachine}},
    {MenuState::HomeFriend, {kSettings, kShop, kSocial}},
    {MenuState::GardenSelf, {kSettings, kShop, kSocial, kPrizeMachine, kHome}},
    {MenuState::GardenFriend, {kSettings, kShop, kSocial, kHomeFriend}},
    {MenuState::PrizeMachine, {kSettings, kShop, kSocial, kHome, kCatch}},
    {MenuState::PrizeTutorial, {kSettings, kPrizeMachine}},
    {MenuState::OnlySettings, {kSettings}},
};

// The tutorials during which a button does nothing.
const std::map<std::string_view, std::vector<std::string_view>> kRefusingTutorials{
    {"settings", {"free_feathers", "visit_neighbor", "visit_completed", "free_claws", "upgrade_monster"}},
    {"prize_machine", {"free_feathers", "visit_neighbor", "visit_completed", "free_claws", "upgrade_monster"}},
    {"shop", {"visit_neighbor", "visit_completed", "upgrade_monster"}},
    {"social", {"free_feathers", "free_claws", "upgrade_monster"}},
    {"home", {"free_feathers", "visit_neighbor", "visit_completed", "free_claws"}},
};

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }

bool IsRefused(std::string_view btnName) {
  // From the third caught monster until the first prizes are set, the settings stay shut whatever
  // tutorial is running.
  if (btnName == "settings" && TutorialManager::isCaughtThirdMonster && !TutorialManager::isFirstPrizesSet) return true;
  const auto rule = kRefusingTutorials.find(btnName);
  // A button without a row, such as "menu" or "catch", is not refused.
  return rule != kRefusingTutorials.end() && std::ranges::count(rule->second, Tutorial().currentTutorialId) > 0;
}

}  // namespace

void MenuController::Awake() {
  // ShowPanel slides back to this x, so it has to be read before a slide moves the panel.
  initialMenuPanelPos_ = menuPanelTr->position;
  // Round the panel lies the scene, which keeps its own touches: a tap there that no piece of the interface takes
  // slides the panel out. The panel's own background takes the taps between its buttons.
  ListenWhileRunning(Touch::OnFingerTap, [this](const Finger& finger) {
    if (!HitTest(finger.screenPosition) && canvasGroup->interactable) HidePanel(true);
  });
}

void MenuController::SetState(MenuState state) {
  for (const Ref<Node> button : menuButtons) button->SetActive(false);
  // A state that the table does not know shows no button.
  if (const auto shown = kShownButtons.find(state); shown != kShownButtons.end()) {
    for (const Slot slot : shown->second) menuButtons[slot]->SetActive(true);
  }
  Core::Instance().notificationsManager->UpdateNotification(NotificationID::PrizeMachineButton);
}

void MenuController::ShowMenuButton() {
  // A panel that still counts as showing, as after HideMenuButton, comes back in place without a
  // slide.
  SetOnScreen(true);
  if (!isShowing_) ShowPanel();
}

void MenuController::HideMenuButton() { SetOnScreen(false); }

void MenuController::SetOnScreen(bool onScreen) {
  menuPanelTr->SetActive(onScreen);
  toggleButton->SetActive(onScreen);
}

void MenuController::EnableMenuButton() { canvasGroup->interactable = true; }

void MenuController::DisableMenuButton() { canvasGroup->interactable = false; }

void MenuController::ShowPanel() {
  // Cleared here and not left to the slide's OnComplete: if it stayed set, the next HidePanel
  // would return at once.
  hidingPanel_ = false;
  isShowing_ = true;
  Animate(menuPanelTr).Kill();
  SetOnScreen(true);
  Animate(menuPanelTr).LocalMoveX(initialMenuPanelPos_.x, MENU_TWEEN_DUR).OnComplete([] {
    Tutorial().TriggerTutorial("menu_tweened_in");
  });
}

void MenuController::HidePanel(bool useAnim) {
  // Before the first prizes are set, HidePanel(true) returns here with isShowing_ still true,
  // while HidePanel(false) goes through.
  if (hidingPanel_ || !menuPanelTr->IsActive() || (useAnim && !TutorialManager::isFirstPrizesSet)) return;
  isShowing_ = false;
  hidingPanel_ = useAnim;
  Animate(menuPanelTr).Kill();
  // Hiding at once is a slide of length 0 on unscaled time, so it does not wait for game time and
  // shares the completion below.
  Animate(menuPanelTr).LocalMoveX(kHiddenX, useAnim ? MENU_TWEEN_DUR : 0).Unscaled(!useAnim).OnComplete([this] {
    hidingPanel_ = false;
    // Only the panel is switched off. The toggle button stays, so that the player can bring the
    // panel back.
    menuPanelTr->SetActive(false);
  });
}

void MenuController::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  // The sound comes first, so a refused button still pops but does nothing more.
  if (IsRefused(btnName)) return;

  Core& core = Core::Instance();
  if (btnName == "catch") {
    GardenSceneController::isVisiting = false;
    GardenSceneController::isInactive = false;
    core.LoadScene(SceneID::GardenScene);
  } else if (btnName == "settings") {
    core.windowManager->ShowWindow("WSettings");
  } else if (btnName == "prize_machine") {
    Tutorial().TriggerTutorial("button_clicked");
    core.LoadScene(SceneID::PrizeMachineScene);
  } else if (btnName == "menu") {
    Tutorial().TriggerTutorial("menu_tapped");
    isShowing_ ? HidePanel(true) : ShowPanel();
  } else if (btnName == "shop") {
    Tutorial().TriggerTutorial("button_clicked");
    // Read after the trigger, so a change of tutorial made by that call counts. Only
    // "free_feathers" hands the shop a record.
    const bool showsFeathers = Tutorial().currentTutorialId == "free_feathers";
    core.windowManager->ShowWindow("WShop", showsFeathers ? std::any(ShopItem::BlueFeather) : std::any());
  } else if (btnName == "social") {
    Tutorial().TriggerTutorial("social_clicked");
    core.windowManager->ShowWindow("WSocial");
  } else if (btnName == "home") {
    HomeSceneController::isVisiting = false;
    core.LoadScene(SceneID::HomeScene);
  } else if (btnName == "home_friend") {
    GardenSceneController::VisitOwnersHome();
  }
}

}  // namespace yumblet
