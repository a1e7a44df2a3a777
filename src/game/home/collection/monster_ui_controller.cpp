/*
 * Connects a card's selection to the collection window and lets the window assign the card a
 * monster and a place. Cards are reusable: SetID changes which monster a card stands for, and
 * MoveInto changes where it hangs.
 */
#include "game/home/collection/monster_ui_controller.h"

#include <fmt/format.h>

#include "engine/input/selectable.h"
#include "game/home/collection/w_monsters.h"
#include "game/monsters/monster_display.h"

namespace yumblet {

void MonsterUIController::Awake() {
  auto& selectable = GetNode().GetOrAdd<Selectable>();
  Listen(selectable.OnSelect, [this](const Finger&) { wMonsters_->OnCellSelected(*this); });
  Listen(selectable.OnDeselect, [this] {
    // The highlight goes off before the window is told, so the window's handler finds the card
    // already unmarked.
    highlight->SetActive(false);
    wMonsters_->OnCellDeselected();
  });
}

std::string MonsterUIController::NameFor(MonsterID id) { return fmt::format("Monster Slot {}", static_cast<int>(id)); }

void MonsterUIController::SetID(MonsterID monster, int position) {
  id = monster;
  orderIdx = position;
  monsterDisplay->SetID(id);
  // The node is renamed with each assignment, so a search by NameFor finds the card that shows the
  // monster now.
  GetNode().name = NameFor(id);
}

void MonsterUIController::MoveInto(Node& parent) const {
  Node& node = GetNode();
  node.SetParent(&parent);
  // Anchors and position are relative to the parent, so they are set again after the move.
  node.anchorMin = node.anchorMax = kit::kCenter;
  node.position = Vec2(0);
}

}  // namespace yumblet
