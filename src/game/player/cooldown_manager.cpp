/*
 * Keeps cooldowns as records in SaveManager::playerData and works out the time left on each read,
 * so nothing ticks in between. Find looks a record up, CountedStart picks the moment to count
 * from, and EndOf turns that and the duration into an end. Even the const readers may add to
 * aheadStarts_, which remembers starts that were ahead of the clock; starting, ending or moving a
 * cooldown drops its entry there.
 */
#include "game/player/cooldown_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/build_info.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

namespace chrono = std::chrono;

// Reminders are scheduled also when the player leaves a boot that never reached the cloud.
DateTime Now() { return Core::Instance().timeManager->BestKnownTime(); }

// The pointer goes stale once a cooldown is added or removed, since the vector may move its
// records.
CooldownData* Find(CooldownID id) {
  auto& cooldowns = SaveManager::playerData.cooldowns;
  const auto found = std::ranges::find(cooldowns, id, &CooldownData::id);
  return found == cooldowns.end() ? nullptr : &*found;
}

bool IsDaily(float duration) { return Approximately(duration, DAILY_COOLDOWN); }
bool IsMonthly(float duration) { return Approximately(duration, MONTHLY_COOLDOWN); }

DateTime StartOfNextMonth(DateTime time) {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(time.UnixMilliseconds())};
  const chrono::year_month_day date(chrono::floor<chrono::days>(moment));
  // Adding to a year_month carries into the year, so any day of December leads to 1 January of the
  // next year.
  const chrono::year_month next = date.year() / date.month() + chrono::months(1);
  return DateTime::FromCalendar(static_cast<int>(next.year()), static_cast<unsigned>(next.month()), 1);
}

// A daily or monthly cooldown is recorded from midnight of its day, whatever the hour it was
// started.
DateTime StartOf(float duration, DateTime time) {
  return IsDaily(duration) || IsMonthly(duration) ? time.Date() : time;
}

// A daily cooldown started at 18:00 ends at the coming midnight, six hours later; a duration of 90
// ends 5400 seconds after its start.
DateTime EndOf(float duration, DateTime start) {
  if (IsDaily(duration)) return start.Date() + chrono::days(1);
  if (IsMonthly(duration)) return StartOfNextMonth(start);
  return start + FromSeconds(duration * 60.0);
}

}  // namespace

double CooldownManager::GetCooldown(CooldownID id) const {
  const CooldownData* const cooldown = Find(id);
  if (!cooldown) return 0;
  // Rounding up keeps IsOnCooldown true until the end is reached: 0.2 seconds left reads as 1. A
  // cooldown that ended long ago reads as 0, not as a negative number.
  return std::max(0.0, std::ceil(ToSeconds(EndOf(cooldown->duration, CountedStart(*cooldown)) - Now())));
}

double CooldownManager::GetTotalCooldown(CooldownID id) const {
  const CooldownData* const cooldown = Find(id);
  if (!cooldown) return -1;
  if (IsMonthly(cooldown->duration)) throw std::logic_error("Not implemented yet!");
  return IsDaily(cooldown->duration) ? ToSeconds(chrono::days(1)) : cooldown->duration * 60.0;
}

DateTime CooldownManager::GetStartTime(CooldownID id) const {
  const CooldownData* const cooldown = Find(id);
  return cooldown ? CountedStart(*cooldown) : DateTime();
}

void CooldownManager::StartCooldown(CooldownID id, float durationInMinutes) {
  if (IsDevelopmentBuild()) Log::Info("Start Cooldown: {}", NameOf(id));
  CooldownData* const running = Find(id);
  // A restart reuses the existing record, so starting never leaves two records with one id.
  CooldownData& cooldown = running ? *running : SaveManager::playerData.cooldowns.emplace_back();
  cooldown = {id, StartOf(durationInMinutes, Now()), durationInMinutes};
  // With the old entry left in place, CountedStart would shift its earlier counted start instead
  // of using the new one.
  aheadStarts_.erase(id);
}

void CooldownManager::ReduceCooldown(CooldownID id, float durationInMinutes) {
  // Moving the start back brings the end forward: 10 minutes put the start 600 seconds earlier.
  if (CooldownData* const cooldown = Find(id)) cooldown->startDate += FromSeconds(durationInMinutes * -60.0);
}

void CooldownManager::EndCooldown(CooldownID id) {
  aheadStarts_.erase(id);
  std::erase_if(SaveManager::playerData.cooldowns, [id](const CooldownData& cooldown) { return cooldown.id == id; });
}

void CooldownManager::SetCooldownStartTime(CooldownID id, DateTime time) {
  if (IsDevelopmentBuild()) Log::Info("Set CD start time: {} to {}", NameOf(id), time.ToString());
  if (CooldownData* const cooldown = Find(id)) cooldown->startDate = time;
  aheadStarts_.erase(id);
}

// If the saved start is 12:00 but the clock says 10:00, a 60-minute cooldown counts from 10:00 and
// ends at 11:00 rather than 13:00.
DateTime CooldownManager::CountedStart(const CooldownData& cooldown) const {
  const auto ahead = aheadStarts_.find(cooldown.id);
  // It keeps counting from the moment it was first read after the clock has caught up with the saved start, or it
  // would run once more from there.
  if (ahead != aheadStarts_.end()) {
    // An ad took minutes off the saved start: they come off the counted one too.
    ahead->second.countedFrom += cooldown.startDate - ahead->second.saved;
    // The entry now matches the record, so the next read does not apply the same shift again.
    ahead->second.saved = cooldown.startDate;
    return ahead->second.countedFrom;
  }
  const DateTime now = Now();
  if (cooldown.startDate <= now) return cooldown.startDate;
  return aheadStarts_.emplace(cooldown.id, AheadStart{cooldown.startDate, StartOf(cooldown.duration, now)})
      .first->second.countedFrom;
}

std::string CooldownManager::GetCooldownString(TimeSpan timeLeft) {
  // Each step truncates: 3725 seconds make 62 minutes and 1 hour, shown as "1h:2m" without the
  // last 5 seconds.
  const int64_t seconds = chrono::duration_cast<chrono::seconds>(timeLeft).count();
  const int64_t minutes = seconds / 60;
  const int64_t hours = minutes / 60;
  if (hours >= 24) return fmt::format("{}d:{}h", hours / 24, hours % 24);
  if (hours > 0) return fmt::format("{}h:{}m", hours, minutes % 60);
  if (minutes > 0) return fmt::format("{}m:{}s", minutes, seconds % 60);
  return fmt::format("{}s", seconds);
}

}  // namespace yumblet
