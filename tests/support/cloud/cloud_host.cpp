/*
 * Offers the cloud's test cases three set-ups: an embedded service, one server on SQLite, and two
 * servers on one PostgreSQL. A host gives out transports for devices and further stores on the
 * same data, so a case can look behind the service. Nothing runs until a test calls `start` of a
 * kind with its folder and clock.
 */
#include "support/cloud/cloud_host.h"

#include "cloud/embedded.h"
#include "cloud/remote.h"
#include "cloud/store/postgres_store.h"
#include "cloud/store/sqlite_store.h"
#include "support/cloud/private_postgres.h"
#include "support/cloud/served_cloud.h"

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

// One case makes over a hundred accounts.
const ServerOptions kServerOptions = {.playersPerAddress = 100};

class SqliteServerHost final : public CloudHost {
 public:
  SqliteServerHost(const fs::path& folder, Clock clock)
      : file_(folder / "cloud.db"), server_(OpenStore(), kServerOptions, std::move(clock)) {}

  std::unique_ptr<Transport> Connect() override { return OpenRemoteCloud({server_.GetUrl()}); }
  std::unique_ptr<Store> OpenStore() override { return OpenSqliteStore(file_); }

 private:
  // Comes before `server_`, whose initialiser calls OpenStore and so reads this path.
  fs::path file_;
  ServedCloud server_;
};

// Devices go to the two servers in turn, also when one is started again.
class TwoPostgresServersHost final : public CloudHost {
 public:
  TwoPostgresServersHost(const fs::path& folder, const Clock& clock)
      : postgres_(folder), servers_{{OpenStore(), kServerOptions, clock}, {OpenStore(), kServerOptions, clock}} {}

  // The first device gets server 0, the second server 1, the third server 0 again.
  std::unique_ptr<Transport> Connect() override { return OpenRemoteCloud({servers_[connections_++ % 2].GetUrl()}); }
  std::unique_ptr<Store> OpenStore() override { return OpenPostgresStore(postgres_.ConnectionText()); }

 private:
  // Comes before the servers, as the database must accept connections when their stores open.
  // Being destroyed last, it also outlives them.
  PrivatePostgres postgres_;
  ServedCloud servers_[2];
  int connections_ = 0;
};

template <class Host>
HostKind KindOf(std::string name) {
  // Captures nothing, so each call of `start` makes a fresh host.
  return {std::move(name), [](const fs::path& folder, Clock clock) { return std::make_unique<Host>(folder, clock); }};
}

}  // namespace

std::vector<HostKind> AllHostKinds() {
  return {KindOf<EmbeddedHost>("Embedded"), KindOf<SqliteServerHost>("SqliteServer"),
          KindOf<TwoPostgresServersHost>("TwoPostgresServers")};
}

}  // namespace yumblet::cloud
