#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/date_time.h"

namespace yumblet::cloud {

class Transport;

// Tells the time, to any thread.
using Clock = std::function<DateTime()>;

// How hard a password is to hash. Cheapest is for tests.
enum class PasswordCost { Standard, Cheapest };

struct ClientOptions {
  // The embedded cloud, which several running games may share. It is made when missing.
  std::filesystem::path cloudFile;
  // Where this device keeps its sign-in.
  std::filesystem::path deviceFolder;
  // The device's clock, and the embedded cloud's unless `cloudClock` is given.
  Clock clock = DateTime::SystemNow;
  Clock cloudClock;
  // Makes push keys and account ids repeat from run to run, but never tokens. Give each device a seed of its own.
  std::optional<uint64_t> seed;
  PasswordCost passwordCost = PasswordCost::Standard;
  // How long a call waits for a cloud file that another process has locked.
  std::chrono::milliseconds lockTimeout{5000};
  // May put something between the client and its transport.
  std::function<std::unique_ptr<Transport>(std::unique_ptr<Transport>)> decorateTransport;
};

}  // namespace yumblet::cloud
