/*
 * Holds the upgrade costs as text and parses them once, on first use. The columns of one row do
 * not describe one upgrade, because the requirement is looked up by level alone and the gold and
 * experience by rarity and level together.
 */
#include "game/data/monster_level_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<4> kSheet = {
  {"id",    "LevelUpRequirement", "LevelUpGold", "LevelUpExp"},
  {"Lvl1",  "1",                  "50",          "2"},
  {"Lvl2",  "2",                  "100",         "3"},
  {"Lvl3",  "3",                  "200",         "4"},
  {"Lvl4",  "4",                  "300",         "5"},
  {"Lvl5",  "5",                  "400",         "6"},
  {"Lvl6",  "6",                  "500",         "7"},
  {"Lvl7",  "8",                  "650",         "8"},
  {"Lvl8",  "10",                 "800",         "9"},
  {"Lvl9",  "12",                 "1000",        "10"},
  {"Lvl10", "15",                 "1250",        "11"},
  {"Lvl11", "18",                 "1500",        "12"},
  {"Lvl12", "20",                 "1750",        "13"},
  {"Lvl13", "22",                 "2000",        "14"},
  {"Lvl14", "25",                 "2500",        "15"},
  {"Lvl15", "30",                 "3000",        "16"},
  {"Lvl16", "33",                 "3500",        "17"},
  {"Lvl17", "36",                 "4000",        "18"},
  {"Lvl18", "40",                 "5000",        "19"},
  {"Lvl19", "44",                 "7500",        "20"},
  {"Lvl20", "50",                 "10000",       "25"},
};
// clang-format on

}  // namespace

// A monster of rarity 2 at level 3 needs the requirement at position 3, which is 4, but pays the
// gold at position 2 * 5 + 3 - 1 = 12, which is 2000, and gains 14 experience.
const MonsterLevelData& MonsterLevelData::Instance() {
  static const MonsterLevelData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
