/*
 * Holds the level limit and rewards of the four rarities, parsed on first use. Rows run from
 * Common at position 0 to Legendary at 3, matching the Rarity numbers in MonsterData.
 */
#include "game/data/monster_rarity_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<4> kSheet = {
  {"id",        "MaxLevel", "CaughtExp", "MaxLevelRefund"},
  {"Common",    "20",       "1",         "10 reg:gold"},
  {"Uncommon",  "15",       "2",         "20 reg:gold"},
  {"Rare",      "10",       "5",         "50 reg:gold"},
  {"Legendary", "5",        "10",        "100 reg:gold"},
};
// clang-format on

}  // namespace

const MonsterRarityData& MonsterRarityData::Instance() {
  static const MonsterRarityData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
