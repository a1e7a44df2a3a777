#pragma once

#include <cstdint>
#include <limits>

namespace yumblet {

// The whole numbers that a saved value may hold, both ends included.
struct ValueRange {
  // From 0 up.
  static ValueRange Count() { return {.low = 0}; }
  static ValueRange Ticks();
  static ValueRange PlayerLevel();
  // A monster's index, or kNoMonster.
  static ValueRange MonsterSlot();
  static ValueRange MachineLevel();
  // A PowderTypes value plus 1, or 0.
  static ValueRange Powder();
  static ValueRange PrizeMachineStep();

  bool Contains(int64_t value) const { return value >= low && value <= high; }

  int64_t low = std::numeric_limits<int64_t>::min();
  int64_t high = std::numeric_limits<int64_t>::max();
};

}  // namespace yumblet
