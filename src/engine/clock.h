#pragma once

#include <atomic>

#include "base/date_time.h"

namespace yumblet {

// The device's two clocks. Any thread may read them.
class Clock {
 public:
  virtual ~Clock() = default;

  // Never goes back, and counts on while the game is in the background or the device sleeps.
  virtual TimeSpan SinceStartup() const = 0;
  virtual DateTime UtcNow() const = 0;
};

class SystemClock : public Clock {
 public:
  SystemClock();

  TimeSpan SinceStartup() const override;
  DateTime UtcNow() const override { return DateTime::SystemNow(); }

 private:
  TimeSpan startup_;
};

// A clock that moves only when told to.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime start) : start_(start) {}

  void Advance(TimeSpan span) { ticks_ += span.count(); }
  TimeSpan SinceStartup() const override { return TimeSpan(ticks_.load()); }
  DateTime UtcNow() const override { return start_ + SinceStartup(); }

 private:
  DateTime start_;
  std::atomic<int64_t> ticks_ = 0;
};

}  // namespace yumblet
