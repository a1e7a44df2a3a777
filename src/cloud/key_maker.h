#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/random.h"

namespace yumblet::cloud {

// Makes keys of twenty letters and digits. They are unique, but no secrets.
class KeyMaker {
 public:
  // Without a seed, no two runs give the same keys.
  explicit KeyMaker(std::optional<uint64_t> seed);

  std::string RandomKey();
  // Sorts after every earlier one from this maker, even when the clock stands still or goes back.
  std::string OrderedKey(DateTime now);

 private:
  RandomSource random_;
  int64_t lastTicks_ = 0;
};

}  // namespace yumblet::cloud
