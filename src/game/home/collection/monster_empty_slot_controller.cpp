/*
 * Forwards a tap on a home slot to the collection window with the slot's index, and runs the pulse
 * that marks the slot as a possible target. What the tap means is left to the window.
 */
#include "game/home/collection/monster_empty_slot_controller.h"

#include "engine/input/selectable.h"
#include "engine/tween/tweener.h"
#include "game/home/collection/w_monsters.h"

namespace yumblet {

void MonsterEmptySlotController::Awake() {
  Listen(GetNode().GetOrAdd<Selectable>().OnSelect, [this](const Finger&) { wMonsters_->OnSlotSelected(slotIdx_); });
}

void MonsterEmptySlotController::PlayChoosingAnim() {
  // Loops without end, so it needs a matching StopChoosingAnim.
  Animate(GetNode()).Scale(1.05F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MonsterEmptySlotController::StopChoosingAnim() {
  // The tween is killed first, since it stops at whatever scale it has reached and would otherwise
  // overwrite the reset.
  Animate(GetNode()).Kill();
  GetNode().scale = Vec2(1);
}

}  // namespace yumblet
