#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "support/base/log_spy.h"

namespace yumblet {

struct EngineDriverOptions {
  uint64_t seed = 1;
  DateTime start = DateTime::FromCalendar(2030, 5, 6) + std::chrono::hours(9);
  Vec2 screen{720, 1280};
};

// Runs the real engine without a window, at 60 frames a second of a virtual clock. The test fails when an error or an
// exception is logged that it has not taken from `log`.
class EngineDriver {
 public:
  explicit EngineDriver(const EngineDriverOptions& options = {});
  virtual ~EngineDriver();

  void Step();
  void Run(float seconds);
  // Steps until the condition holds, and tells whether it did within that many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  // Goes to the background for that long, and comes back.
  void StayAway(TimeSpan span);

  LogSpy log;
  VirtualClock clock;

 protected:
  // Lets other threads finish their work, so that every run sees their results in the same frame.
  virtual void AwaitOtherThreads() {}
  // Quits. A driver whose members the scene needs calls this first in its own destructor.
  void StopEngine() { engine_.reset(); }

 private:
  std::optional<Engine> engine_;
};

}  // namespace yumblet
