/*
 * Converts between ticks, seconds, Unix time and calendar dates. Nearly all of it goes through
 * kUnixEpoch, since std::chrono counts from 1970 and DateTime from the year 1.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace yumblet {
namespace {

namespace chrono = std::chrono;

// The 719,162 days from 0001-01-01 to 1970-01-01, times 864,000,000,000 ticks a day.
constexpr DateTime kUnixEpoch{621'355'968'000'000'000};
constexpr TimeSpan kDay = chrono::days(1);
constexpr double kTicksPerSecond = TimeSpan::period::den;

}  // namespace

TimeSpan FromSeconds(double seconds) {
  constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
  // Clamped before rounding, because llround has no defined result beyond 64 bits: 1e12 seconds
  // would be 1e19 ticks. NaN passes through a clamp, so it is caught first and becomes 0.
  return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

double ToSeconds(TimeSpan span) { return chrono::duration<double>(span).count(); }

DateTime DateTime::SystemNow() {
  return kUnixEpoch + chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch());
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return kUnixEpoch + chrono::milliseconds(milliseconds);
}

DateTime DateTime::FromCalendar(int year, unsigned month, unsigned day) {
  return kUnixEpoch + chrono::sys_days(chrono::year(year) / chrono::month(month) / chrono::day(day)).time_since_epoch();
}

// Floors instead of cutting toward zero, so one tick before 1970 is millisecond -1, not 0.
int64_t DateTime::UnixMilliseconds() const { return chrono::floor<chrono::milliseconds>(*this - kUnixEpoch).count(); }

DateTime DateTime::Date() const { return {ticks - ticks % kDay.count()}; }

std::string DateTime::ToString() const {
  const chrono::year_month_day date{chrono::sys_days(chrono::floor<chrono::days>(*this - kUnixEpoch))};
  const chrono::hh_mm_ss time(TimeOfDay());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

}  // namespace yumblet
