#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "cloud/net/url.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

class EventLoop;

struct RemoteOptions {
  Url url;
  // Where the device notes its runs, so that a write that lingers from one cannot undo those of the next.
  std::filesystem::path deviceFolder;
  // A PEM file that stands in for the system's certificate authorities.
  std::filesystem::path trustedCertificates;
  // How long a call waits for its answer, whether the line is up or down.
  std::chrono::milliseconds callLimit = std::chrono::seconds(60);
  // For many clients in one process. Without it the transport has a thread of its own.
  std::shared_ptr<EventLoop> loop;
};

// The line to a served cloud. It connects by itself, as often as it has to, and then sends again what is unanswered
// and restores the listeners, which wait without a limit. When it goes, calls that cannot be finished within a moment
// are cancelled.
std::unique_ptr<Transport> OpenRemoteCloud(RemoteOptions options);

}  // namespace yumblet::cloud
