/*
 * Holds the three machines as text and builds their table once, on first use. The order of the
 * rows must agree with Idx, 0 to 2, and with the columns numbered 1 to 3 in MachineLevelData.
 */
#include "game/data/machine_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<5> kSheet = {
  {"id",       "Idx", "DisplayName",   "MaxLevel",
   "Description"},
  {"Machine1", "0",   "Ancient Totem", "15",
   "Awakened Totem weakens monsters, making them easier to catch"},
  {"Machine2", "1",   "Rune Stone",    "15",
   ("Draws calming spirits which will follow your claw when you get in close proximity. Spirits stay on your claw "
    "for 2 seconds, helping you restrain the monster you grab")},
  {"Machine3", "2",   "Crystal Orb",   "15",
   "Crystal Orb helps attract rarer monsters"},
};
// clang-format on

}  // namespace

const MachineData& MachineData::Instance() {
  static const MachineData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
