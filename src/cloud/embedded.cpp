#include "cloud/embedded.h"

#include "cloud/service/service.h"
#include "cloud/store/sqlite_store.h"

namespace yumblet::cloud {
namespace {

class EmbeddedCloud final : public Transport {
 public:
  explicit EmbeddedCloud(const ClientOptions& options)
      : service_(OpenSqliteStore(options.cloudFile, options.lockTimeout),
                 {.clock = options.cloudClock ? options.cloudClock : options.clock,
                  .seed = options.seed,
                  .passwordCost = options.passwordCost}) {}
  ~EmbeddedCloud() override { service_.WaitUntilIdle(); }

  void Send(Request request, ReplyHandler handler) override {
    connection_->Send(std::move(request), std::move(handler));
  }
  void WaitUntilIdle() override { service_.WaitUntilIdle(); }

 private:
  Service service_;
  std::unique_ptr<Transport> connection_ = service_.Connect();
};

}  // namespace

std::unique_ptr<Transport> OpenEmbeddedCloud(const ClientOptions& options) {
  return std::make_unique<EmbeddedCloud>(options);
}

}  // namespace yumblet::cloud
