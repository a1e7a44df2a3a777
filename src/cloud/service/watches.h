#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "cloud/path.h"
#include "cloud/service/documents.h"
#include "cloud/store/store.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// What one query says after a change, worked out and spelled once for all who listen to it. For the service's thread.
class News {
 public:
  explicit News(Reading reading) : reading_(std::move(reading)) {}

  const std::shared_ptr<const Json>& Value() { return Settle(), value_; }
  const std::shared_ptr<const std::string>& Text() { return Settle(), text_; }
  size_t Hash() { return Settle(), hash_; }

 private:
  void Settle();

  Reading reading_;
  std::shared_ptr<const Json> value_;
  std::shared_ptr<const std::string> text_;
  size_t hash_ = 0;
};

// The service's end of a listener.
struct Watch {
  struct Id {
    auto operator<=>(const Id&) const = default;

    uint64_t connection = 0;
    uint64_t listener = 0;
  };

  bool IsOnLeaderboard() const;
  // Passes the value on, unless it is the one that was passed on last.
  void Report(News& news);

  Path path;
  Selection selection;
  ReplyHandler handler;
  // Who listens, and from where, for the limits. A stranger has no account.
  std::string account;
  std::string address;
  // Only a hash is kept, so that a listener costs little however much it listens to.
  std::optional<size_t> reportedHash;
};

// The listeners of all connections, found by the documents that they listen to.
class Watches {
 public:
  explicit Watches(size_t listenersPerAddress) : listenersPerAddress_(listenersPerAddress) {}

  // Replaces one of the same id. Throws a Refusal when the connection, its account or its address has too many, or
  // too many on the leaderboard.
  void Add(Watch::Id id, std::shared_ptr<Watch> watch);
  void Remove(Watch::Id id);
  void RemoveConnection(uint64_t connection);

  bool IsEmpty() const { return byId_.empty(); }
  std::vector<std::shared_ptr<Watch>> All() const;
  // Those on these documents, or on the whole of their collections.
  std::vector<std::shared_ptr<Watch>> On(const std::set<DocumentKey>& documents) const;

 private:
  std::vector<Watch::Id> IdsOf(uint64_t connection) const;
  void Count(const Watch& watch, bool isAdded);

  const size_t listenersPerAddress_;
  std::map<Watch::Id, std::shared_ptr<Watch>> byId_;
  std::map<std::string, size_t> listenersOfAccount_;
  std::map<std::string, size_t> listenersOfAddress_;
  std::map<std::string, size_t> leaderboardsOfAccount_;
  std::map<std::string, size_t> leaderboardsOfAddress_;
  std::set<std::pair<DocumentKey, Watch::Id>> byDocument_;
};

}  // namespace yumblet::cloud
