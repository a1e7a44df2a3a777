/*
 * Takes the ends of the ranges for saved values from the game's data, so a longer table widens its
 * range.
 */
#include "game/player/value_range.h"

#include "base/date_time.h"
#include "game/data/machine_level_data.h"
#include "game/data/monster_data.h"
#include "game/data/player_level_data.h"
#include "game/data/prize_machine_data.h"
#include "game/economy/currency_types.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

ValueRange ValueRange::Ticks() { return {0, DateTime::kMaxTicks}; }

// Levels start at 1, so Count() is itself a level.
ValueRange ValueRange::PlayerLevel() { return {1, PlayerLevelData::Instance().Count()}; }

ValueRange ValueRange::MonsterSlot() { return {kNoMonster, MonsterData::Instance().Count() - 1}; }

ValueRange ValueRange::MachineLevel() { return {0, MachineLevelData::Instance().Count() - 1}; }

// With 3 entries, the values 0 to 2 are held as 1 to 3, so the count itself is the upper end.
ValueRange ValueRange::Powder() { return {0, Utilities::GetEnumEntries<PowderTypes>()}; }

ValueRange ValueRange::PrizeMachineStep() { return {0, PrizeMachineData::Instance().Count() - 1}; }

}  // namespace yumblet
