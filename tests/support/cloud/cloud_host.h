#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cloud/options.h"
#include "cloud/store/store.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// One way of running an empty cloud for a test: some transport in front of some store.
class CloudHost {
 public:
  virtual ~CloudHost() = default;

  // The line for one more device.
  virtual std::unique_ptr<Transport> Connect() = 0;
  // Another store on the same data.
  virtual std::unique_ptr<Store> OpenStore() = 0;
};

struct HostKind {
  std::string name;
  // The host keeps its files in the folder, and the cloud runs on the clock.
  std::function<std::unique_ptr<CloudHost>(const std::filesystem::path& folder, Clock clock)> start;
};

// The cloud's suite of cases runs once on each of these.
std::vector<HostKind> AllHostKinds();

}  // namespace yumblet::cloud
