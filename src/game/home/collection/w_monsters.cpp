/*
 * Runs the collection window from setup to closing. Awake deals the monsters out to the cards and
 * home slots, button presses act on the selected card, and closing brings the home up to date and
 * saves the line-up. The save starts in OnWindowBeginClose and may still be running in
 * OnWindowClosed; the two share the task and a spinner hold. The tutorial can hold the window open
 * and is told about each stage.
 */
#include "game/home/collection/w_monsters.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/selectable.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/home/collection/line_up.h"
#include "game/home/collection/monster_empty_slot_controller.h"
#include "game/home/collection/monster_ui_controller.h"
#include "game/home/collection/w_monsters_info.h"
#include "game/home/home_scene_controller.h"
#include "game/monsters/monster_rules.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/services/notifications_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {

void WMonsters::Awake() {
  // There is one card per monster, so the number of cards serves as the total, as in "12/40".
  caughtInfoTxt->text = fmt::format("{}/{}", MonsterRules::GetTotalCaught(), uiControllers.size());
  RefreshMonstersList();
  ObeyTutorial();
  Listen(scrollRect->onValueChanged, [this](Vec2) { OnScrollChanged(); });
  Listen(Tutorial().OnTutorialAction, [](const std::string& action) {
    if (action == "set_hand_to_top") Tutorial().SetHandToTop();
    if (action == "set_hand_to_normal") Tutorial().SetHandToNormal();
  });
}

// A re-initialisation discards the window without closing it.
void WMonsters::OnDestroy() { Selectable::isTapSelectionOn = true; }

// Holding the window open also freezes the list, so it cannot scroll while the tutorial forbids
// closing.
void WMonsters::SetClosable(bool closable) {
  CollectionWindow::SetClosable(closable);
  scrollRect->SetEnabled(closable);
}

// Gives the cards their monsters in collection order and hangs each in its home slot or in the
// grid. It can run again after a change, since both steps overwrite the earlier assignment. There
// must be a card for each monster, or at() throws.
void WMonsters::RefreshMonstersList() {
  int position = 0;
  for (const MonsterID id : LineUp::CollectionOrder()) {
    MonsterUIController& cell = *uiControllers.at(static_cast<size_t>(position));
    const std::optional<size_t> slot = LineUp::SlotOf(id);
    cell.SetID(id, position++);
    cell.MoveInto(slot ? homeSlotsControllers.at(*slot)->GetNode() : *collectionPanelTr);
  }
}

void WMonsters::OnWindowOpened() {
  // The window can begin to close within that one frame, so this is checked again before the
  // tutorial hears of an opening.
  InvokeNextFrame([this] {
    if (!Controller().IsClosing()) Tutorial().TriggerTutorial("window_opened");
  });
}

// A "close" that is not allowed gets an explanation during "put_monsters" and is ignored
// otherwise. The other two buttons need a selectedCell_, which they use unchecked.
void WMonsters::OnButtonClick(std::string_view btnName) {
  if (btnName == "close" && IsClosable()) {
    Controller().CloseWindow();
  } else if (btnName == "close" && Tutorial().currentTutorialId == "put_monsters") {
    Core::Instance().windowManager->ShowInfo("You need to put at least 3 monsters before we can proceed");
  } else if (btnName == "info") {
    ShowInfo(*selectedCell_);
  } else if (btnName == "line_up") {
    // The same button works both ways: a monster at home is removed, and any other starts the
    // choice of a slot.
    LineUp::SlotOf(selectedCell_->id) ? Remove(*selectedCell_) : BeginChoosingSlot(*selectedCell_);
  }
}

void WMonsters::ShowInfo(const MonsterUIController& cell) {
  Sound::Play("pop");
  Core::Instance().windowManager->ShowWindow("WMonstersInfo", WMonstersInfoData{cell.id, cell.orderIdx, this});
}

// Undoes the window's hold on shared state, the hand and tap selection, before the tutorial hears
// of the closing.
void WMonsters::OnWindowBeginClose() {
  Tutorial().HideHand();
  Stop("Hint");
  Selectable::isTapSelectionOn = true;
  HomeSceneController* const home = HomeSceneController::Find();
  // Outside the home scene there is nothing to update, and nothing is saved either. Otherwise
  // InstantiateMonsters decides by its result whether a save is needed.
  if (home && home->InstantiateMonsters()) SaveLineUp();
  Tutorial().TriggerTutorial("window_begin_close");
  Selectable::DeselectAll();
}

void WMonsters::SaveLineUp() {
  // Captures the spinner hold and not the window, which may be gone when the save completes.
  const auto onSaved = [spinner = saveSpinner_] {
    spinner->End();
    TutorialManager::RefreshTutorialState();
    Tutorial().CheckForTutorial("feed_monsters");
  };
  SaveManager::AddToSaveQueue("monstersInHome", SaveManager::playerData.monstersInHome);
  saveMonstersInHomeTask_ =
      SaveManager::SaveToFirebaseAllQueued({.OnCompletedAction = onSaved, .autoSaveLocal = true, .blockInput = true});
}

void WMonsters::OnWindowClosed() {
  const Core& core = Core::Instance();
  // The spinner appears just for a save that is still unfinished once the window has gone; onSaved
  // ends it through the shared hold. The task is empty if the line-up was not saved.
  if (saveMonstersInHomeTask_ && !saveMonstersInHomeTask_->Succeeded()) {
    *saveSpinner_ = core.firebaseManager->AddSpinnerStack();
  }
  // Having seen the collection clears the marks for new monsters. The disk is written to and the
  // badge updated only if there were some.
  if (std::vector<MonsterID>& marked = LocalSaveManager::localData.newMonsterNotifs; !marked.empty()) {
    marked.clear();
    LocalSaveManager::SaveToDisk();
    core.notificationsManager->UpdateNotification(NotificationID::MonstersButtonNew);
  }
  Tutorial().SetHandToNormal();
  Tutorial().TriggerTutorial("window_closed");
}

}  // namespace yumblet
