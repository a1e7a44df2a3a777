#pragma once

#include <cstdint>

namespace yumblet {

// A daily counter of the player's state holds the ticks of a server day's midnight plus that day's uses.
namespace DailyLimit {

int64_t UsesLeft(int64_t counter, int64_t limit);
// Counts one more use today, in memory.
void CountUse(int64_t& counter);

}  // namespace DailyLimit

}  // namespace yumblet
