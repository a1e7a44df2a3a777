/*
 * Reads a garden's log once and then listens for what is added, passing both through the same
 * parsing to one receiver. The constructor sends the first query; OnRead delivers its entries and
 * only then starts the listener, just past the newest entry delivered. The work is done in a
 * shared State, to which the cloud's callbacks hold weak pointers, so they do nothing once the
 * feed is gone.
 */
#include "game/garden/log/garden_log_feed.h"

#include <algorithm>
#include <optional>

#include "base/build_info.h"
#include "base/strings.h"
#include "cloud/layout.h"
#include "cloud/path.h"
#include "game/core/core.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/cloud_value.h"
#include "game/player/firebase_manager.h"

namespace yumblet {
namespace {

// Keys are compared as text, so their order is that of time only between timestamps with the same
// number of digits.
std::string KeyOf(int64_t timestamp) { return fmt::format("{}{}", cloud::kLogKeyLetter, timestamp); }

// Only a key that KeyOf would write counts, so that a claim always finds its entry again.
std::optional<int64_t> TimestampOf(const std::string& key) {
  const int64_t timestamp = key.empty() ? -1 : ParseNumber<int64_t>(key.substr(1)).value_or(-1);
  // Writing the number back catches other spellings of it: digits such as 007 may parse as 7, but
  // KeyOf(7) has no zeros, so that key is refused.
  return ValueRange::Ticks().Contains(timestamp) && key == KeyOf(timestamp) ? std::optional(timestamp) : std::nullopt;
}

std::optional<GardenLogData> ParseEntry(const cloud::Snapshot& child) {
  const CloudValue entry(child.Value(), "gardenLog/" + child.Key());
  const auto timestamp = TimestampOf(child.Key());
  const auto catcher = entry[cloud::kCatcher].Text();
  const auto claimed = entry[cloud::kClaimed].Bool();
  const auto monsterId = entry[cloud::kMonsterId].Long({0, ValueRange::MonsterSlot().high});
  const auto slotId = entry[cloud::kSlotId].Text();
  // One missing or invalid field drops the whole entry, but Deliver goes on with the others.
  if (!timestamp || !catcher || !cloud::IsValidKey(*catcher) || !claimed || !monsterId || !slotId) {
    return entry.Reject("a catch");
  }
  return GardenLogData{*catcher, *claimed, *monsterId, *slotId, *timestamp};
}

}  // namespace

struct GardenLogFeed::State : std::enable_shared_from_this<State> {
  // A callback for the cloud's thread, which calls the method on the main one unless the feed has ended by then.
  template <class Argument>
  auto Relay(void (State::*method)(const Argument&)) {
    // The argument is copied, as the reference need not outlive the callback. The lock is taken on
    // the main thread and held during the call, so the state survives even if the receiver ends
    // the feed.
    return [self = weak_from_this(), method](const Argument& argument) {
      MainThread::Enqueue([self, method, argument] {
        if (const auto state = self.lock()) (*state.*method)(argument);
      });
    };
  }

  cloud::Query Newer() const {
    // StartAt includes its own key, hence the + 1: after 100 the query begins at 101.
    return Core::Instance().firebaseManager->At(PathOf(ownerId)).OrderByKey().StartAt(KeyOf(after + 1));
  }

  void OnRead(const Task<cloud::Snapshot>& read) {
    if (read.Failed()) return firstRead.Fail(read.Error());
    if (isVisited) Log::Info("visited garden log fetched: {}", read.Result().RawJson());
    // Has to come before the listener is made, because it raises after. Otherwise the listener
    // would bring the same entries again, this time as news.
    Deliver(read.Result().Children(), /*isNews=*/false);
    Log::Info("Fetch {} update Start at: {}", Name(), KeyOf(after + 1));
    listener = Newer().OnChildAdded(Relay(&State::OnChildAdded));
    firstRead.Succeed();
  }

  void OnChildAdded(const cloud::ListenerEvent& event) {
    if (event.error) return Log::Error("{}", event.error->message);
    Log::Info("Added new {}: {}", Name(), event.snapshot.RawJson());
    Deliver({event.snapshot}, /*isNews=*/true);
  }

  void Deliver(const std::vector<cloud::Snapshot>& children, bool isNews) {
    std::vector<GardenLogData> entries;
    for (const cloud::Snapshot& child : children) {
      if (const auto entry = ParseEntry(child)) entries.push_back(*entry);
    }
    // The maximum keeps a late, older entry from moving the start back. Rejected entries do not
    // count: with 5 and 9 accepted and 12 refused, after becomes 9.
    for (const GardenLogData& entry : entries) after = std::max(after, entry.timestamp);
    receiver(entries, isNews);
  }

  std::string_view Name() const { return isVisited ? "visited garden log" : "garden log"; }

  std::string ownerId;
  bool isVisited = false;
  int64_t after = 0;
  Receiver receiver;
  Promise<> firstRead;
  Subscription listener;
};

std::string GardenLogFeed::PathOf(const std::string& ownerId) {
  return CloudPath({kPublicWriteKey, ownerId, cloud::kGardenLog});
}

std::string GardenLogFeed::PathOf(const std::string& ownerId, int64_t timestamp) {
  return PathOf(ownerId) + "/" + KeyOf(timestamp);
}

GardenLogFeed::GardenLogFeed(std::string ownerId, bool isVisited, int64_t after, Receiver receiver)
    : state_(std::make_shared<State>()) {
  state_->ownerId = std::move(ownerId);
  state_->isVisited = isVisited;
  state_->after = after;
  state_->receiver = std::move(receiver);
  if (IsDevelopmentBuild() && !isVisited) Log::Info("Fetch garden log Start at: {}", KeyOf(after + 1));
  // Sent from here and not from a constructor of State, since weak_from_this gives an empty
  // pointer until the shared_ptr owns the object. Newer also needs ownerId and after to be set.
  state_->Newer().Get().Then(state_->Relay(&State::OnRead));
}

const std::string& GardenLogFeed::OwnerId() const { return state_->ownerId; }

AnyTask GardenLogFeed::FirstRead() const { return state_->firstRead.GetTask(); }

}  // namespace yumblet
