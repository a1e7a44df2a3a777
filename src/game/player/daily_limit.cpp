#include "game/player/daily_limit.h"

#include <algorithm>

#include "game/core/core.h"
#include "game/core/time_manager.h"

namespace yumblet {
namespace {

// A counter from an earlier day stands for an unused today.
int64_t BroughtUpToDate(int64_t counter) {
  return std::max(counter, Core::Instance().timeManager->serverTime.Date().ticks);
}

}  // namespace

int64_t DailyLimit::UsesLeft(int64_t counter, int64_t limit) {
  return limit - DateTime{BroughtUpToDate(counter)}.TimeOfDay().count();
}

void DailyLimit::CountUse(int64_t& counter) { counter = BroughtUpToDate(counter) + 1; }

}  // namespace yumblet
