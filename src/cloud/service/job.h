#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "cloud/transport.h"

namespace yumblet::cloud {

// A request on its way through the service. A job without a handler asks nothing, and only wakes the service.
struct Job {
  uint64_t connection = 0;
  // Where the connection comes from, as the server sees it (see HouseholdOf). Empty for a cloud in the game itself.
  std::string address;
  Request request;
  ReplyHandler handler;
  // Work on a password, which is too slow for a transaction. It is done elsewhere, and the job then comes round again
  // with the result.
  std::function<Json()> slowWork;
  std::shared_ptr<const Json> slowResult;
  // The last job of a connection, which ends its listeners.
  bool isFarewell = false;
};

}  // namespace yumblet::cloud
