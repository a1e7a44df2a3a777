/*
 * Lists the steps of the prize machine and builds their typed rows on first use. The order of the
 * lines is part of the data, because a step is addressed by position and not by id: Launch1 is
 * position 0 and Launch18 is position 17. A bundle id in a Prizes cell must match a row of the
 * bundle table exactly, or GetRow logs an error and gives null.
 */
#include "game/data/prize_machine_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<4> kSheet = {
  {"id",       "Prizes",         "ForceUpdate", "Intensity"},
  {"Launch1",  "B1|B1|B5|B1|B1", "TRUE",        "1"},
  {"Launch2",  "B1|B1|B5|B1|B1", "FALSE",       "1"},
  {"Launch3",  "B3|B3|B5|B1|B4", "TRUE",        "7"},
  {"Launch4",  "B3|B3|B5|B1|B4", "FALSE",       "7"},
  {"Launch5",  "B1|B2|B5|B1|B3", "TRUE",        "3"},
  {"Launch6",  "B1|B2|B5|B1|B3", "FALSE",       "3"},
  {"Launch7",  "B2|B2|B5|B1|B4", "TRUE",        "5"},
  {"Launch8",  "B2|B2|B5|B1|B4", "FALSE",       "5"},
  {"Launch9",  "B2|B2|B5|B1|B3", "TRUE",        "4"},
  {"Launch10", "B2|B2|B5|B1|B3", "FALSE",       "4"},
  {"Launch11", "B3|B3|B5|B2|B4", "TRUE",        "8"},
  {"Launch12", "B3|B3|B5|B2|B4", "FALSE",       "8"},
  {"Launch13", "B2|B3|B5|B1|B4", "TRUE",        "6"},
  {"Launch14", "B2|B3|B5|B1|B4", "FALSE",       "6"},
  {"Launch15", "B2|B3|B5|B1|B4", "FALSE",       "6"},
  {"Launch16", "B3|B3|B6|B2|B4", "TRUE",        "9"},
  {"Launch17", "B3|B3|B6|B2|B4", "FALSE",       "9"},
  {"Launch18", "B1|B2|B5|B1|B2", "TRUE",        "2"},
  {"Launch19", "B1|B2|B5|B1|B2", "FALSE",       "2"},
};
// clang-format on

}  // namespace

const PrizeMachineData& PrizeMachineData::Instance() {
  static const PrizeMachineData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
