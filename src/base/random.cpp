/*
 * Steps one 64-bit state and derives floats and ranges from it.
 */
#include "base/random.h"

namespace yumblet {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest value is 1 - 2^-24 and never
// rounds to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24F; }

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the difference of two ints may overflow an int.
  const auto count = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

RandomSource& Random() {
  static RandomSource source;
  return source;
}

}  // namespace yumblet
