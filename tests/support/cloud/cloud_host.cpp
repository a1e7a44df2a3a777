#include "support/cloud/cloud_host.h"

#include "cloud/embedded.h"
#include "cloud/service/service.h"
#include "cloud/store/sqlite_store.h"

namespace yumblet::cloud {
namespace {

namespace fs = std::filesystem;

// Every device has a service of its own on one file, as games on one machine do.
class EmbeddedHost final : public CloudHost {
 public:
  EmbeddedHost(const fs::path& folder, Clock clock)
      : options_{.cloudFile = folder / "cloud.db", .clock = std::move(clock), .passwordCost = PasswordCost::Cheapest} {}

  std::unique_ptr<Transport> Connect() override { return OpenEmbeddedCloud(options_); }
  std::unique_ptr<Store> OpenStore() override { return OpenSqliteStore(options_.cloudFile); }

 private:
  ClientOptions options_;
};

// All devices are connections of one service.
class SharedServiceHost final : public CloudHost {
 public:
  SharedServiceHost(const fs::path& folder, Clock clock)
      : file_(folder / "cloud.db"),
        service_(OpenStore(), {.clock = std::move(clock), .passwordCost = PasswordCost::Cheapest}) {}

  std::unique_ptr<Transport> Connect() override { return service_.Connect(); }
  std::unique_ptr<Store> OpenStore() override { return OpenSqliteStore(file_); }

 private:
  fs::path file_;
  Service service_;
};

template <class Host>
HostKind KindOf(std::string name) {
  return {std::move(name), [](const fs::path& folder, Clock clock) { return std::make_unique<Host>(folder, clock); }};
}

}  // namespace

std::vector<HostKind> AllHostKinds() {
  return {KindOf<EmbeddedHost>("Embedded"), KindOf<SharedServiceHost>("SharedService")};
}

}  // namespace yumblet::cloud
