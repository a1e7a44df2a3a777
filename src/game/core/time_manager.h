#pragma once

#include "base/date_time.h"
#include "base/event.h"
#include "base/task.h"
#include "engine/scene/component.h"

namespace yumblet {

// Keeps the game's clock, an estimate of the cloud's time that does not depend on how the device's clock is set.
class TimeManager : public Component {
 public:
  // Fetches the clock. When the task has succeeded, the clock is set.
  AnyTask GetServerTime();
  bool IsServerTimeAvailable() const;
  // The clock, or the device's time while it has not been fetched.
  DateTime BestKnownTime() const;

  // Catches the clock up with the time that has really passed, and starts the game afresh after a long absence.
  void ApplicationActivated();

  // Announces a new day at once, as if the clock had just passed midnight.
  void NextDay() { OnDayChanged(); }

  // Moves in whole seconds of game time, so it falls behind while the game is paused or slowed.
  DateTime serverTime;
  // Raised when a tick of the clock passes midnight. Subscribe from a component, whose subscriptions end with it, so
  // that none outlives a re-initialisation.
  Event<> OnDayChanged;

 private:
  void Awake() override;
  void Tick();
  Routine Fetch(Promise<> fetch);
  Routine FakeFetch(Promise<> fetch);
  static void Fail(const Promise<>& fetch, const TaskError& error);
  // Sets the clock to the made-up time, if that is switched on.
  bool TakeFakeTime();
  void Anchor(DateTime time);

  DateTime firstFetchedServerTime_;
  TimeSpan fetchedSinceStartup_{};
};

}  // namespace yumblet
