#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/selectable.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/home/collection/line_up.h"
#include "game/home/collection/monster_empty_slot_controller.h"
#include "game/home/collection/monster_ui_controller.h"
#include "game/home/collection/w_monsters.h"
#include "game/monsters/monster_rules.h"
#include "game/player/save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

// How long taps are off after "Put", and how long the card takes to fly into its slot or to drop away.
constexpr float kPlacingSeconds = 0.5F;
constexpr float kDropDistance = 800;
// Scrolling further than this lets go of the selected card.
constexpr float kScrollTolerance = 20;
// The room that the selected card and its buttons keep from the edges of the list.
constexpr float kMargin = 8;
constexpr int kMonstersForTutorial = 3;

void Dress(Node& button, const char* text, kit::Skin skin) {
  button.Get<Image>()->sprite = kit::SpriteOf(skin);
  button.GetInChildren<Text>()->text = text;
}

Rect RectWithin(const Node& node, const Node& frame) {
  return frame.WorldTransform().Inverse().Bounds(node.WorldRect());
}

}  // namespace

void WMonsters::OnCellSelected(MonsterUIController& cell) {
  // The cards take touches until the window has gone, and the details would outlive it.
  if (Controller().IsClosing() || (IsUpgradeTutorial() && (cell.id != MonsterID::Mon0 || IsClosable()))) return;
  Sound::Play("pop");
  Tutorial().HideHand();

  if (choosingSlotUIController_) {
    if (const auto slot = LineUp::SlotOf(cell.id)) OnSlotSelected(*slot);
  } else if (!MonsterRules::IsCaught(cell.id)) {
    Selectable::DeselectAll();
    ShowInfo(cell);
  } else {
    ShowFloatingButtons(cell);
    Tutorial().TriggerTutorial("monster_selected");
  }
}

void WMonsters::ShowFloatingButtons(MonsterUIController& cell) {
  using enum kit::Skin;
  const bool isAtHome = LineUp::SlotOf(cell.id).has_value();
  const bool isUpgradable = MonsterRules::IsUpgradable(cell.id);
  Dress(*floatingBtn, isAtHome ? "Remove" : "Put", isAtHome ? Red : Yellow);
  Dress(*floatingBtn2, isUpgradable ? "Upgrade" : "Info", isUpgradable ? Green : Blue);
  selectedCell_ = cell;
  cell.highlight->SetActive(true);
  floatingSelect->SetActive(true);
  PlaceFloatingButtons(cell.GetNode());
}

// The buttons hang under the card, or stand on it in the last row. The list scrolls as far as it must to show both.
void WMonsters::PlaceFloatingButtons(const Node& cell) {
  const Node& content = *scrollRect->content;
  RebuildLayout(*scrollRect->content);
  const Rect card = RectWithin(cell, content);
  const Vec2 half = floatingSelect->Size() / 2.F;
  const Rect room = Padding::Sides(half.x + kMargin, half.y).Inside(content.LocalRect());
  const float below = card.min.y - half.y;
  const Vec2 at{std::clamp(card.Center().x, room.min.x, room.max.x), below >= room.min.y ? below : card.max.y + half.y};
  floatingSelect->SetWorldPosition(content.WorldTransform() * at);

  const Rect wanted = card.Union(Rect::Around(at, 2.F * half));
  const Rect view = Padding::All(kMargin).Inside(RectWithin(*content.Parent(), content));
  const float shift = std::min(wanted.min.y - view.min.y, 0.F) + std::max(wanted.max.y - view.max.y, 0.F);
  ScrollTo(scrollRect->VerticalPosition() + shift / std::max(scrollRect->Range().y, 1.F));
}

void WMonsters::ScrollTo(float position) {
  scrollRect->SetVerticalPosition(position);
  restingListY_ = scrollRect->content->position.y;
}

void WMonsters::OnScrollChanged() {
  const float distance = std::abs(scrollRect->content->position.y - restingListY_);
  if (distance < 1 || choosingSlotUIController_) return;
  Tutorial().HideHand();
  if (floatingSelect->IsActive() && distance > kScrollTolerance) Selectable::DeselectAll();
}

void WMonsters::OnCellDeselected() {
  if (Core::isQuitting || Core::reInitializing || Controller().IsClosing()) return;
  // The same tap may go on to select another card, or to press a floating button.
  InvokeNextFrame([this] { AfterDeselection(); });
  Tutorial().TriggerTutorial("monster_deselected");
  if (!isChosen_) Tutorial().HideHand();
}

void WMonsters::AfterDeselection() {
  if (!choosingSlotUIController_) {
    floatingSelect->SetActive(selectedCell_ && selectedCell_->highlight->IsActive());
    return;
  }
  Node& card = choosingSlotUIController_->GetNode();
  if (isChosen_ || Controller().IsClosing() || card.Get<Selectable>()->IsSelected()) return;
  // "Put" itself has deselected the card. It must be selected again to hear of the tap that cancels.
  if (!Selectable::isTapSelectionOn) return card.Get<Selectable>()->Select();

  isChosen_ = true;
  Selectable::isTapSelectionOn = false;
  Animate(card).LocalMoveY(-kDropDistance, kPlacingSeconds).SetEase(Ease::InQuad).OnComplete([this] {
    ChooseAnimCompleted();
  });
}

void WMonsters::Remove(const MonsterUIController& cell) {
  if (!TutorialManager::isFirstMonsterPutIntoHome) {
    return Core::Instance().windowManager->ShowInfo("Can't remove while on tutorial!");
  }
  if (IsUpgradeTutorial()) return;
  Sound::Play("pop");
  SaveManager::playerData.monstersInHome.at(*LineUp::SlotOf(cell.id)) = kNoMonster;
  RefreshMonstersList();
  Selectable::DeselectAll();
}

void WMonsters::BeginChoosingSlot(MonsterUIController& cell) {
  if (IsUpgradeTutorial()) return;
  Tutorial().HideHand();
  Sound::Play("pop");
  floatingSelect->SetActive(false);
  tmpScrollPos_ = scrollRect->VerticalPosition();
  choosingSlotUIController_ = cell;
  cell.MoveInto(*liftedCardTr);
  ScrollTo(1);
  SetChoosingSlot(true);
  Invoke("EnableTap", Seconds(kPlacingSeconds), [] { Selectable::isTapSelectionOn = true; });
  Tutorial().TriggerTutorial("monster_deselected");
}

void WMonsters::SetChoosingSlot(bool choosing) {
  for (const Ref<MonsterEmptySlotController> slot : homeSlotsControllers) {
    choosing ? slot->PlayChoosingAnim() : slot->StopChoosingAnim();
  }
  Selectable::isTapSelectionOn = !choosing;
  liftedCardTr->SetActive(choosing);
  collectionPanelCG->alpha = choosing ? 0 : 1;
  collectionPanelCG->blocksRaycasts = !choosing;
  scrollRect->vertical = !choosing;
}

void WMonsters::OnSlotSelected(size_t slot) {
  // A second tap during the flight must not put the monster into a second slot.
  if (!choosingSlotUIController_ || isChosen_ || Controller().IsClosing()) return;
  Tutorial().HideHand();
  isChosen_ = true;
  tmpScrollPos_ = 1;
  SaveManager::playerData.monstersInHome.at(slot) = static_cast<int>(choosingSlotUIController_->id);
  Animate(choosingSlotUIController_->GetNode())
      .Move(homeSlotsControllers.at(slot)->GetNode().WorldPosition(), kPlacingSeconds)
      .OnComplete([this] { ChooseAnimCompleted(); });
  if (LineUp::Occupied() >= kMonstersForTutorial) Tutorial().TriggerTutorial("put_3_monsters");
}

void WMonsters::ChooseAnimCompleted() {
  Selectable::DeselectAll();
  RefreshMonstersList();
  SetChoosingSlot(false);
  ScrollTo(tmpScrollPos_);
  choosingSlotUIController_ = nullptr;
  isChosen_ = false;
  Tutorial().TriggerTutorial("put_completed");
}

}  // namespace yumblet
