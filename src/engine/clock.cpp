#include "engine/clock.h"

#include <ctime>

namespace yumblet {
namespace {

// Unlike the steady clock, this one goes on while the machine is suspended.
TimeSpan SinceBoot() {
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::floor<TimeSpan>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace

SystemClock::SystemClock() : startup_(SinceBoot()) {}

TimeSpan SystemClock::SinceStartup() const { return SinceBoot() - startup_; }

}  // namespace yumblet
