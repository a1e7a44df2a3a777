#pragma once

#include <cstdint>
#include <iterator>

namespace yumblet {

// A small seeded generator that gives the same numbers on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // From 0 up to, but without, 1.
  float Value();
  // From `low` up to, but without, `high`; `low` when the range is empty.
  int Range(int low, int high);
  float Range(float low, float high) { return low + (high - low) * Value(); }

  // Throws when the list is empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

 private:
  uint64_t state_;
};

// The game's own randomness, for the main thread: `Random().Range(0, 6)`. The engine seeds it when it starts.
RandomSource& Random();

}  // namespace yumblet
