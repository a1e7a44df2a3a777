#pragma once

#include <memory>
#include <string>
#include <utility>

#include "cloud/reference.h"

namespace yumblet::cloud {

// The realtime database: one tree of JSON values, guarded by the access rules.
class Database {
 public:
  explicit Database(std::shared_ptr<Channel> channel) : channel_(std::move(channel)) {}

  Reference Root() const { return At(""); }
  Reference At(std::string path) const { return {channel_, std::move(path)}; }

 private:
  std::shared_ptr<Channel> channel_;
};

}  // namespace yumblet::cloud
