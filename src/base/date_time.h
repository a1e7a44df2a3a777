#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace yumblet {

// A length of time in ticks of 100 nanoseconds. Whole std::chrono durations convert to it by themselves.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Rounds to the nearest tick, and stops at ten thousand years either way.
TimeSpan FromSeconds(double seconds);
double ToSeconds(TimeSpan span);

// A moment in UTC, as ticks since 0001-01-01. Ticks never pass through a double.
struct DateTime {
  // The end of the year 9999. Ticks from outside are to be checked with IsValid before any sum.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // The operating system's clock. The game asks the engine instead, so that a run can be replayed.
  static DateTime SystemNow();
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromCalendar(int year, unsigned month, unsigned day);

  bool IsValid() const { return ticks >= 0 && ticks <= kMaxTicks; }
  int64_t UnixMilliseconds() const;
  // The midnight at which this moment's day began.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  // Such as "2026-03-01 17:05:09".
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return {ticks + span.count()}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.count()}; }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  auto operator<=>(const DateTime&) const = default;

  int64_t ticks = 0;
};

}  // namespace yumblet
