/*
 * Answers questions about the home's line-up straight from the player's saved slot list. Nothing
 * is cached, so a change to monstersInHome shows in the next call.
 */
#include "game/home/collection/line_up.h"

#include <algorithm>
#include <tuple>

#include "game/core/constants.h"
#include "game/monsters/monster_rules.h"
#include "game/player/save_manager.h"

namespace yumblet::LineUp {
namespace {

const std::vector<int>& Slots() { return SaveManager::playerData.monstersInHome; }

// Finds the first slot with that content. With slots holding 4 and 7, looking for 7 gives 1 and
// looking for 9 gives nullopt.
std::optional<size_t> SlotHolding(int content) {
  const auto slot = std::ranges::find(Slots(), content);
  if (slot == Slots().end()) return std::nullopt;
  return slot - Slots().begin();
}

}  // namespace

std::optional<size_t> SlotOf(MonsterID id) { return SlotHolding(static_cast<int>(id)); }

std::optional<size_t> FirstEmptySlot() { return SlotHolding(kNoMonster); }

int Occupied() {
  // Zero is a valid id, so the marker for an empty slot has to be negative to be left out.
  return static_cast<int>(std::ranges::count_if(Slots(), [](int id) { return id >= 0; }));
}

bool CanPutMoreMonsters() {
  // With 3 monsters caught, 2 at home and a maximum above 3, another one fits; with all 3 at home
  // the answer is no, even if slots are empty.
  return Occupied() < std::min(Constants::MAX_MONSTERS_IN_HOME, MonsterRules::GetTotalCaught());
}

std::vector<MonsterID> CollectionOrder() {
  auto order = Utilities::GetEnumValues<MonsterID>();
  std::ranges::sort(order, {}, [](MonsterID id) {
    // False sorts before true, so caught monsters lead. Those not at home get the slot count,
    // which is past every real slot, and the id breaks ties. With slots 7 and 2, and 1, 2 and 7
    // caught, the order begins 7, 2, 1.
    return std::tuple(!MonsterRules::IsCaught(id), SlotOf(id).value_or(Slots().size()), id);
  });
  return {order.begin(), order.end()};
}

}  // namespace yumblet::LineUp
