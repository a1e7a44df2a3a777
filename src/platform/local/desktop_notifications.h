#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/notifications.h"

namespace yumblet::platform {

// Keeps the schedule in a file, and shows what falls due while the game is in the background. Nothing of the game runs
// once it has quit, so what falls due then is dropped at the next start.
class DesktopNotifications : public Notifications {
 public:
  DesktopNotifications(std::filesystem::path file, const Clock& clock, Desktop& desktop);

  void Init() override;
  bool IsInitialized() const override { return isInitialized_; }
  void Schedule(std::chrono::seconds delay, const Notification& notification) override;
  void CancelAll() override;

  // A tap before Init waits for it.
  void Tap(int id);
  // Takes what is due off the schedule, and shows it if the player is away.
  void Poll(bool isInBackground);

 private:
  struct Entry {
    DateTime due;
    Notification notification;
  };

  void Load();
  void Save() const;

  std::filesystem::path file_;
  const Clock& clock_;
  Desktop& desktop_;
  // The earliest first.
  std::vector<Entry> schedule_;
  std::optional<int> earlyTap_;
  bool isInitialized_ = false;
};

}  // namespace yumblet::platform
