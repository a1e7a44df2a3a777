#pragma once

#include <optional>
#include <string>

#include "cloud/limits.h"
#include "cloud/options.h"

namespace yumblet::cloud {

struct ServiceOptions {
  Clock clock = DateTime::SystemNow;
  // Makes account ids repeat from run to run.
  std::optional<uint64_t> seed;
  PasswordCost passwordCost = PasswordCost::Standard;
  // Replaces the newest version text that the cloud holds.
  std::optional<std::string> newestVersion;
  // How many listeners the connections of one address may hold together.
  size_t listenersPerAddress = 50 * kListenersPerPlayerOfAnAddress;
};

}  // namespace yumblet::cloud
