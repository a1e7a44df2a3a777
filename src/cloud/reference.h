#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/json.h"
#include "cloud/query.h"

namespace yumblet::cloud {

// New values by path. A null value deletes its node.
using Changes = std::map<std::string, Json>;

// A place in the database. A write that succeeds is on disk, and this client's listeners have heard of it.
class Reference : public Query {
 public:
  Reference(std::shared_ptr<Channel> channel, std::string path) : Query(std::move(channel), std::move(path)) {}

  // Takes one key, or several with slashes between them.
  Reference Child(std::string_view path) const;
  // A child under a new key that is made on the device and sorts after the earlier ones. Nothing is written.
  Reference Push() const;

  // Replaces the node. Null, or a map with nothing in it, deletes it.
  Task<> Set(Json value) const;
  Task<> Remove() const;
  // Applies all of the changes or none. Their paths start from here.
  Task<> Update(const Changes& changes) const;
};

}  // namespace yumblet::cloud
