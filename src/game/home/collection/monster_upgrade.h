#pragma once

#include "base/event.h"
#include "game/monsters/monster_id.h"

// Raising a monster by one level. All of it is for a monster that is below its top level.
namespace yumblet::MonsterUpgrade {

// The gold that it costs and the player experience that it gives.
int Price(MonsterID id);
int ExpGained(MonsterID id);

// Spends the catches and the gold, which the player must have, and saves. `onUpgraded` runs once that has succeeded and
// the balances show it.
void Perform(MonsterID id, Action onUpgraded);

}  // namespace yumblet::MonsterUpgrade
