#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/launch_request.h"
#include "platform/services.h"

namespace yumblet {
class Clock;
}

namespace yumblet::platform {

class Desktop;

// What the references name must outlive the services.
struct DesktopServicesOptions {
  // Both exist already: see Profile.
  std::filesystem::path profileFolder;
  std::filesystem::path deviceFolder;
  cloud::Client& cloud;
  const Clock& clock;
  Desktop& desktop;
  // The same seed gives the same answers from game tuning.
  uint64_t seed = 0;
};

// Owns the game's own implementation of every service. Make it before the engine and let it die after.
class DesktopServices {
 public:
  explicit DesktopServices(const DesktopServicesOptions& options);
  ~DesktopServices();

  const Services& Get() const;

  // Passes a link or a tapped notification on to the game, which need not be listening yet.
  void Deliver(const LaunchRequest& request);
  // Shows the notifications that are due. Call it about every second or more often, also in the background.
  void Poll();

 private:
  struct Members;

  std::unique_ptr<Members> members_;
};

}  // namespace yumblet::platform
