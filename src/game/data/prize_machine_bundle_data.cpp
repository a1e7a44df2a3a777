/*
 * Holds the prize pools as a constexpr sheet and turns it into typed rows on first use. Repeats
 * within a cell act as weights: `1 token:catch` fills three of B3's four places, so it makes up 3
 * in 4 of that pool.
 */
#include "game/data/prize_machine_bundle_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<2> kSheet = {
  {"id", "Prizes"},
  {"B1", "5 reg:gold|10 reg:gold"},
  {"B2", "15 reg:gold|20 reg:gold|25 reg:gold|1 token:catch"},
  {"B3", "30 reg:gold|1 token:catch|1 token:catch|1 token:catch"},
  {"B4", "50 reg:gold|2 token:catch|2 token:catch|1 token:help|1 token:help|1 claw:super|1 reg:diamond"},
  {"B5", ("100 reg:gold|150 reg:gold|10 token:catch|10 token:catch|5 token:help|5 token:help|3 claw:super|"
          "1 claw:ultra|1 claw:ultra|1 claw:ultra|10 reg:diamond")},
  {"B6", ("500 reg:gold|750 reg:gold|1000 reg:gold|5 claw:super|2 claw:ultra|2 claw:ultra|2 claw:ultra|"
          "1 claw:master|50 reg:diamond|50 reg:diamond|50 reg:diamond")},
};
// clang-format on

}  // namespace

const PrizeMachineBundleData& PrizeMachineBundleData::Instance() {
  // `Table` names the base class here. PrizeMachineBundleData is an aggregate, so the braces
  // initialise that base from the sheet.
  static const PrizeMachineBundleData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
