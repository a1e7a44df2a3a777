/*
 * Turns a path and a selection into requests on a channel, and the answers into snapshots. The
 * ordering and limiting methods each return a changed copy, so a query can be shared and refined
 * freely. Both kinds of listening go through Listen, and differ only in the sieve that picks what
 * is news from each report of the whole value.
 */
#include "cloud/query.h"

#include <nlohmann/json.hpp>
#include <set>

#include "cloud/channel.h"
#include "cloud/gate.h"
#include "cloud/path.h"

namespace yumblet::cloud {

Query::Query(std::shared_ptr<Channel> channel, std::string path)
    : channel_(std::move(channel)), path_(std::move(path)) {}

// Slashes at the end are cut first, so "rooms/a/" gives "a". A path of nothing but slashes gives
// an empty key, since npos + 1 is 0.
std::string Query::Key() const {
  const std::string path = path_.substr(0, path_.find_last_not_of('/') + 1);
  return path.substr(path.rfind('/') + 1);
}

Query Query::OrderByKey() const {
  Query query = *this;
  query.selection_.orderByChild.reset();
  return query;
}

Query Query::OrderByChild(std::string child) const {
  Query query = *this;
  query.selection_.orderByChild = std::move(child);
  return query;
}

Query Query::StartAt(std::string key) const {
  Query query = *this;
  query.selection_.startKey = std::move(key);
  return query;
}

Query Query::LimitToLast(size_t count) const {
  Query query = *this;
  query.selection_.last = count;
  return query;
}

Task<Snapshot> Query::Get() const {
  return channel_->Call<Snapshot>({.kind = RequestKind::Get, .path = path_, .selection = selection_},
                                  [query = *this](const Json& answer) { return query.MakeSnapshot(answer); });
}

Subscription Query::OnValueChanged(Listener listener) const {
  // Nothing has been heard at first, so even a null value gets through once. After that, a report
  // that equals the last one is dropped.
  return Listen(std::move(listener), [heard = std::optional<Snapshot>()](const Snapshot& value) mutable {
    if (heard && heard->Value() == value.Value()) return std::vector<Snapshot>();
    heard = value;
    return std::vector{value};
  });
}

// The client remembers which children it knows, so a listener that is set up again neither misses nor repeats one.
Subscription Query::OnChildAdded(Listener listener) const {
  return Listen(std::move(listener), [known = std::set<std::string>()](const Snapshot& value) mutable {
    std::set<std::string> present;
    std::vector<Snapshot> added;
    for (const Snapshot& child : value.Children()) {
      present.insert(child.Key());
      if (!known.contains(child.Key())) added.push_back(child);
    }
    // Replaces the known keys instead of adding to them, so a child that goes and comes back
    // counts as new.
    known = std::move(present);
    return added;
  });
}

Snapshot Query::MakeSnapshot(const Json& answer) const {
  // The cloud knows only its own clock, so it answers with its time.
  if (path_ == kServerTimeOffsetPath) return {Key(), answer.get<int64_t>() - channel_->Now().UnixMilliseconds()};
  return {Key(), answer, selection_.orderByChild};
}

Subscription Query::Listen(Listener listener, Sieve sieve) const {
  const uint64_t id = channel_->NewListenerId();
  const auto gate = std::make_shared<Gate>();
  // The sieve is held by pointer, so copies of the handler share one memory of what was heard.
  auto handler = [query = *this, gate, listener = std::move(listener),
                  sieve = std::make_shared<Sieve>(std::move(sieve))](const Reply& reply) {
    if (reply.error) return gate->Pass([&] { listener({.error = reply.error}); });
    for (const Snapshot& snapshot : (*sieve)(query.MakeSnapshot(*reply.value))) {
      // Each snapshot asks the gate anew, because the listener may end its subscription while it
      // hears an earlier one.
      gate->Pass([&] { listener({.snapshot = snapshot}); });
    }
  };
  channel_->Send({.kind = RequestKind::Listen, .path = path_, .selection = selection_, .listenerId = id},
                 std::move(handler));
  return Subscription([channel = channel_, gate, id] {
    // Shut before the cloud is told, as reports may still be on their way until it has handled the
    // Unlisten.
    gate->Shut();
    channel->Send({.kind = RequestKind::Unlisten, .listenerId = id}, [](const Reply&) {});
  });
}

}  // namespace yumblet::cloud
