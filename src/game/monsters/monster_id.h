#pragma once

#include "game/core/enum_names.h"

namespace yumblet {

// clang-format off
// A position in MonsterData.
enum class MonsterID {
  Mon0,  Mon1,  Mon2,  Mon3,  Mon4,  Mon5,  Mon6,  Mon7,  Mon8,  Mon9,  Mon10, Mon11, Mon12,
  Mon13, Mon14, Mon15, Mon16, Mon17, Mon18, Mon19, Mon20, Mon21, Mon22, Mon23, Mon24,
};
// clang-format on
constexpr auto EnumNames(MonsterID) {
  return Names("Mon0", "Mon1", "Mon2", "Mon3", "Mon4", "Mon5", "Mon6", "Mon7", "Mon8", "Mon9", "Mon10", "Mon11",
               "Mon12", "Mon13", "Mon14", "Mon15", "Mon16", "Mon17", "Mon18", "Mon19", "Mon20", "Mon21", "Mon22",
               "Mon23", "Mon24");
}

// A position in MonsterRarityData.
enum class MonsterRarity { Common, Uncommon, Rare, Legendary };
constexpr auto EnumNames(MonsterRarity) { return Names("Common", "Uncommon", "Rare", "Legendary"); }

// What an empty slot of a garden or a home holds in place of a monster's index.
inline constexpr int kNoMonster = -1;

}  // namespace yumblet
