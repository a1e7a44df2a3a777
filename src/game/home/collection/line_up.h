#pragma once

#include <optional>
#include <vector>

#include "game/monsters/monster_id.h"

// Questions about who stands in the slots of the own home.
namespace yumblet::LineUp {

std::optional<size_t> SlotOf(MonsterID id);
std::optional<size_t> FirstEmptySlot();
int Occupied();
// Whether a slot is empty and a caught monster could fill it.
bool CanPutMoreMonsters();

// Every monster: those at home by their slots, then the other caught ones, then the rest.
std::vector<MonsterID> CollectionOrder();

}  // namespace yumblet::LineUp
