#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/subscription.h"
#include "base/task.h"
#include "cloud/selection.h"
#include "cloud/snapshot.h"

namespace yumblet::cloud {

class Channel;

// What a listener hears. An error is the last thing it hears.
struct ListenerEvent {
  Snapshot snapshot;
  std::optional<TaskError> error;
};

// Called on the cloud's thread. Once its subscription has ended it is not running and is never called again.
using Listener = std::function<void(const ListenerEvent&)>;

// A node, or some of its children, to read or listen to. A bad path fails the call; nothing here throws.
class Query {
 public:
  // The last key of the path.
  std::string Key() const;

  // Keys sort as plain text, byte by byte.
  Query OrderByKey() const;
  // By a whole number that each child holds, lowest first.
  Query OrderByChild(std::string child) const;
  // From this key on.
  Query StartAt(std::string key) const;
  Query LimitToLast(size_t count) const;

  Task<Snapshot> Get() const;

  // Hears the present value, and then every change.
  Subscription OnValueChanged(Listener listener) const;
  // Hears each present child in order, and then every new one.
  Subscription OnChildAdded(Listener listener) const;

 protected:
  Query(std::shared_ptr<Channel> channel, std::string path);

  std::shared_ptr<Channel> channel_;
  std::string path_;
  Selection selection_;

 private:
  // Turns one report of the whole value into the snapshots that a listener is to hear.
  using Sieve = std::function<std::vector<Snapshot>(const Snapshot&)>;

  Snapshot MakeSnapshot(const Json& answer) const;
  Subscription Listen(Listener listener, Sieve sieve) const;
};

}  // namespace yumblet::cloud
