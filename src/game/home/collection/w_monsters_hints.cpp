/*
 * Keeps a tutorial hand pointing at the next useful tap in the monsters window. Activation starts
 * at most one repeating check, either for upgrading a monster or for putting one into a slot, and
 * deactivation stops it by the name both checks share. Each check reads the window's state afresh,
 * so the hand moves from card to floating button to slot without any step being stored.
 */
#include "engine/canvas/scroll_view.h"
#include "game/home/collection/line_up.h"
#include "game/home/collection/monster_empty_slot_controller.h"
#include "game/home/collection/monster_ui_controller.h"
#include "game/home/collection/w_monsters.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

using enum TutorialManager::HandAnim;

// The hand goes by itself after a while, so the window keeps bringing it back.
constexpr float kHintInterval = 1;

bool IsHandShowing(const TutorialManager& tutorial) { return tutorial.hand && tutorial.hand->IsActive(); }

}  // namespace

void WMonsters::OnWindowActivated() {
  // The upgrade lesson comes first: a player with a free slot needs its hand as much as any other.
  if (IsUpgradeTutorial()) {
    InvokeRepeating("Hint", Seconds(kHintInterval), kHintInterval, [this] { HintAtUpgrading(); });
  } else if (Tutorial().currentTutorialId == "put_monsters" || LineUp::CanPutMoreMonsters()) {
    InvokeRepeating("Hint", Seconds(kHintInterval), kHintInterval, [this] { HintAtPutting(); });
  }
}

void WMonsters::OnWindowDeactivated() { Stop("Hint"); }

void WMonsters::OnWindowReactivated() { Tutorial().SetHandAsLastSibling(); }

void WMonsters::HintAtPutting() {
  TutorialManager& tutorial = Tutorial();
  // With no tutorial running, room for another monster is reason enough. During "put_monsters" the
  // hand shows only while the window can't be closed, and any other tutorial keeps it away.
  const bool isWanted = tutorial.currentTutorialId.empty()
                            ? LineUp::CanPutMoreMonsters()
                            : tutorial.currentTutorialId == "put_monsters" && !IsClosable();
  if (!isWanted || isChosen_ || IsHandShowing(tutorial)) return;

  if (choosingSlotUIController_) {
    // With no empty slot the hand falls back to the first one, since a lifted card may be put over
    // the monster there.
    const Node& slot = homeSlotsControllers.at(LineUp::FirstEmptySlot().value_or(0))->GetNode();
    tutorial.ShowHandWithInitializationOnce(slot.name, tap_upper);
  } else if (floatingSelect->IsActive() && !LineUp::SlotOf(selectedCell_->id)) {
    tutorial.ShowHandWithInitializationOnce(floatingBtn->name, tap_bottom_left);
  } else {
    PointAtCard(*collectionPanelTr->Children().front());
  }
}

void WMonsters::HintAtUpgrading() {
  if (IsClosable() || IsHandShowing(Tutorial())) return;
  if (floatingSelect->IsActive()) return Tutorial().ShowHandWithInitializationOnce(floatingBtn2->name, tap_bottom_left);
  PointAtCard(*GetNode().Find(MonsterUIController::NameFor(MonsterID::Mon0)));
}

void WMonsters::PointAtCard(const Node& card) const {
  // A card outside the list's view, or in a list still moving, gets no hand now; the next check
  // tries again.
  const bool isInView = scrollRect->GetNode().WorldRect().Contains(card.WorldPosition());
  if (!isInView || scrollRect->IsMoving()) return;
  Tutorial().ShowHandWithInitializationOnce(card.name, tap_bottom_left);
}

}  // namespace yumblet
