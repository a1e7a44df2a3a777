#pragma once

#include <optional>
#include <string>

namespace yumblet::platform {

// What a start of the program asks of the game, besides running.
struct LaunchRequest {
  bool operator==(const LaunchRequest&) const = default;

  std::optional<std::string> link;
  // A tapped notification.
  std::optional<int> notificationId;
};

}  // namespace yumblet::platform
