#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "game/core/hold_counter.h"
#include "game/home/collection/collection_window.h"

namespace yumblet {

class CanvasGroup;
class MonsterEmptySlotController;
class MonsterUIController;
class ScrollView;
class Text;

// The monster collection and the editor of the home's line-up. The line-up changes in memory at once; the home follows,
// and the change is saved, when the window begins to close.
class WMonsters : public CollectionWindow {
 public:
  void OnWindowActivated() override;
  void OnWindowOpened() override;
  void OnWindowReactivated() override;
  void OnWindowDeactivated() override;
  void OnWindowBeginClose() override;
  void OnWindowClosed() override;

  // "close", and the floating buttons "line_up" (Put or Remove) and "info" (Info or Upgrade).
  void OnButtonClick(std::string_view btnName);

  // For the cards and the slots.
  void OnCellSelected(MonsterUIController& cell);
  void OnCellDeselected();
  void OnSlotSelected(size_t slot);

  // One card for every monster, in the collection's order.
  std::vector<Ref<MonsterUIController>> uiControllers;
  std::vector<Ref<MonsterEmptySlotController>> homeSlotsControllers;
  Ref<ScrollView> scrollRect;
  // The grid of the monsters that are not at home, and the group that hides it with its heading.
  Ref<Node> collectionPanelTr;
  Ref<CanvasGroup> collectionPanelCG;
  Ref<Text> caughtInfoTxt;
  // Holds the card that is being placed, under its prompt.
  Ref<Node> liftedCardTr;
  // The two buttons that hang on the selected card. They scroll with the list.
  Ref<Node> floatingSelect;
  Ref<Node> floatingBtn;
  Ref<Node> floatingBtn2;

 private:
  void Awake() override;
  void OnDestroy() override;
  void SetClosable(bool closable) override;

  void RefreshMonstersList();
  void ShowInfo(const MonsterUIController& cell);
  void SaveLineUp();

  // w_monsters_selection.cpp
  void ShowFloatingButtons(MonsterUIController& cell);
  void PlaceFloatingButtons(const Node& cell);
  void AfterDeselection();
  void ScrollTo(float position);
  void OnScrollChanged();
  void Remove(const MonsterUIController& cell);
  void BeginChoosingSlot(MonsterUIController& cell);
  void SetChoosingSlot(bool choosing);
  void ChooseAnimCompleted();

  // w_monsters_hints.cpp
  void HintAtPutting();
  void HintAtUpgrading();
  void PointAtCard(const Node& card) const;

  // The card that the floating buttons belong to, and the one that is being placed.
  Ref<MonsterUIController> selectedCell_;
  Ref<MonsterUIController> choosingSlotUIController_;
  // The card is flying into its slot, or dropping away.
  bool isChosen_ = false;
  // The scroll position to come back to after placing.
  float tmpScrollPos_ = 1;
  // Where the window itself has last left the list. Any other place is the player's doing.
  float restingListY_ = 0;

  std::optional<AnyTask> saveMonstersInHomeTask_;
  // Shared with the save's completion, which may outlive the window.
  std::shared_ptr<Hold> saveSpinner_ = std::make_shared<Hold>();
};

void BuildMonstersWindow(Node& root, WMonsters& window);

}  // namespace yumblet
