#pragma once

#include <chrono>
#include <string>

#include "base/event.h"

namespace yumblet::platform {

struct Notification {
  int id = 0;
  std::string title;
  std::string text;
};

// Reminders that show while the player is away, never in the running game. It belongs to the main thread.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Subscribe to OnClicked first: a tap that started the game is reported from within this call.
  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;

  // Replaces what is scheduled under the same id. The schedule lasts across restarts.
  virtual void Schedule(std::chrono::seconds delay, const Notification& notification) = 0;
  virtual void CancelAll() = 0;

  // With the notification's id.
  Event<int> OnClicked;
};

}  // namespace yumblet::platform
