#pragma once

#include "cloud/server/server.h"
#include "cloud/service/service.h"

namespace yumblet::cloud {

// A service with a server in front of it, within the test's own process.
class ServedCloud {
 public:
  ServedCloud(std::unique_ptr<Store> store, const ServerOptions& options, Clock clock = DateTime::SystemNow)
      : service_(std::move(store), {.clock = std::move(clock),
                                    .passwordCost = PasswordCost::Cheapest,
                                    .listenersPerAddress = options.ListenersPerAddress()}),
        server_(service_, options),
        url_{!options.listen.certificate.empty(), "127.0.0.1", server_.Port()} {}

  const Url& GetUrl() const { return url_; }

 private:
  Service service_;
  Server server_;
  Url url_;
};

}  // namespace yumblet::cloud
