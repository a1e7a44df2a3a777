#pragma once

#include <cstdint>
#include <string>

namespace yumblet {

// One catch in a garden's log.
struct GardenLogData {
  bool operator==(const GardenLogData&) const = default;

  // The cloud user id of the catcher.
  std::string rodozaz;
  // Whether the garden's owner has taken the catch. The owner's own catches start out claimed.
  bool claimed = false;
  int64_t monsterId = 0;
  std::string slotId;
  // The server's time in ticks. In the cloud it is the entry's key, after an "L".
  int64_t timestamp = 0;
};

}  // namespace yumblet
