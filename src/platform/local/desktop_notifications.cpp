/*
 * Keeps a schedule sorted by due time, mirrored to a file after each change. Poll removes the due
 * entries from its front and shows them only in the background, so it has to be called regularly.
 */
#include "platform/local/desktop_notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/local/json_file.h"

namespace yumblet::platform {

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const Clock& clock, Desktop& desktop)
    : file_(std::move(file)), clock_(clock), desktop_(desktop) {
  Load();
  // Drops what fell due while the game was not running.
  Poll(false);
}

void DesktopNotifications::Init() {
  isInitialized_ = true;
  if (const auto id = std::exchange(earlyTap_, std::nullopt)) OnClicked(*id);
}

void DesktopNotifications::Schedule(std::chrono::seconds delay, const Notification& notification) {
  // An id is scheduled at most once: a new notification replaces the waiting one.
  std::erase_if(schedule_, [&](const Entry& entry) { return entry.notification.id == notification.id; });
  const DateTime due = clock_.UtcNow() + delay;
  // Keeps the order that Poll relies on. Among equal times the newcomer goes last.
  schedule_.insert(std::ranges::upper_bound(schedule_, due, {}, &Entry::due), {due, notification});
  Save();
}

void DesktopNotifications::CancelAll() {
  if (schedule_.empty()) return;
  schedule_.clear();
  Save();
}

void DesktopNotifications::Tap(int id) {
  if (isInitialized_) {
    OnClicked(id);
  } else {
    // Only the latest early tap is kept.
    earlyTap_ = id;
  }
}

void DesktopNotifications::Poll(bool isInBackground) {
  // An entry due exactly now is included. The copy outlives the erasure below, and the schedule is
  // saved before anything is shown.
  const std::vector due(schedule_.begin(), std::ranges::upper_bound(schedule_, clock_.UtcNow(), {}, &Entry::due));
  if (due.empty()) return;
  schedule_.erase(schedule_.begin(), schedule_.begin() + std::ssize(due));
  Save();
  if (!isInBackground) return;
  for (const Entry& entry : due) desktop_.ShowNotification(entry.notification.title, entry.notification.text);
}

void DesktopNotifications::Load() {
  ReadJsonFile(file_, [this](const Json& entries) {
    for (const Json& entry : entries) {
      schedule_.push_back({DateTime{entry.at("due")}, {entry.at("id"), entry.at("title"), entry.at("text")}});
    }
  });
  // Runs even if reading broke off: entries read before a damaged one are kept, and need sorting
  // too.
  std::ranges::sort(schedule_, {}, &Entry::due);
}

void DesktopNotifications::Save() const {
  Json entries = Json::array();
  for (const auto& [due, notification] : schedule_) {
    entries.push_back(
        {{"id", notification.id}, {"due", due.ticks}, {"title", notification.title}, {"text", notification.text}});
  }
  WriteJsonFile(file_, entries);
}

}  // namespace yumblet::platform
