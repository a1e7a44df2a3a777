/*
 * Keeps listeners by id, with an index by document and counts for the limits, and passes a value
 * on only when its hash differs from the last one reported. Add and Remove change the listeners,
 * the index and the counts together. Both work out the index and count keys from the Watch, so its
 * path, account and address must stay the same while it is held here.
 */
#include "cloud/service/watches.h"

#include <algorithm>

#include "cloud/error.h"
#include "cloud/limits.h"
#include "cloud/service/documents.h"
#include "cloud/service/layout.h"

namespace yumblet::cloud {

bool Watch::IsOnLeaderboard() const { return path.size() == 1 && path[0] == kPlayers; }

// Reads once, on first use, so that Value, Text and Hash agree even if the documents change
// between the calls.
void News::Settle() {
  if (value_) return;
  value_ = reading_();
  text_ = std::make_shared<const std::string>(value_->dump());
  hash_ = std::hash<std::string>()(*text_);
}

// The first report goes out in any case, since an empty reportedHash equals no hash. News with the
// hashes 7, 7, 9, 7 makes three calls of the handler.
void Watch::Report(News& news) {
  if (std::exchange(reportedHash, news.Hash()) != news.Hash()) handler({.value = news.Value(), .text = news.Text()});
}

void Watches::Add(Watch::Id id, std::shared_ptr<Watch> watch) {
  // Comes first so that a listener being replaced does not count against the limits.
  Remove(id);
  const auto others = IdsOf(id.connection);
  const size_t onLeaderboard =
      std::ranges::count_if(others, [this](Watch::Id other) { return byId_.at(other)->IsOnLeaderboard(); });
  const auto isFull = [](const std::map<std::string, size_t>& counts, const std::string& key, size_t limit) {
    const auto count = counts.find(key);
    return count != counts.end() && count->second >= limit;
  };
  const bool isTooMany = others.size() >= kMaxListenersPerClient ||
                         isFull(listenersOfAccount_, watch->account, kMaxListenersPerAccount) ||
                         isFull(listenersOfAddress_, watch->address, listenersPerAddress_) ||
                         (watch->IsOnLeaderboard() &&
                          (onLeaderboard >= kMaxLeaderboardListenersPerClient ||
                           isFull(leaderboardsOfAccount_, watch->account, kMaxLeaderboardListenersPerAccount) ||
                           isFull(leaderboardsOfAddress_, watch->address, kMaxLeaderboardListenersPerAddress)));
  if (isTooMany) throw Refusal(kLimitExceeded, "Too many listeners");
  Count(*watch, true);
  // Must come before the next line, which moves the pointer out of watch.
  byDocument_.emplace(DocumentOf(watch->path), id);
  byId_.emplace(id, std::move(watch));
}

void Watches::Remove(Watch::Id id) {
  const auto removed = byId_.extract(id);
  if (!removed) return;
  byDocument_.erase({DocumentOf(removed.mapped()->path), id});
  Count(*removed.mapped(), false);
}

void Watches::Count(const Watch& watch, bool isAdded) {
  const auto count = [isAdded](std::map<std::string, size_t>& counts, const std::string& key) {
    if (isAdded) return void(++counts[key]);
    // A key goes when its count reaches zero, so the maps don't grow with everyone who has ever
    // listened.
    if (--counts.at(key) == 0) counts.erase(key);
  };
  if (!watch.account.empty()) count(listenersOfAccount_, watch.account);
  count(listenersOfAddress_, watch.address);
  if (!watch.IsOnLeaderboard()) return;
  count(leaderboardsOfAccount_, watch.account);
  count(leaderboardsOfAddress_, watch.address);
}

void Watches::RemoveConnection(uint64_t connection) {
  // IdsOf yields a copy, so Remove may change byId_ during the loop.
  for (const Watch::Id id : IdsOf(connection)) Remove(id);
}

std::vector<std::shared_ptr<Watch>> Watches::All() const {
  std::vector<std::shared_ptr<Watch>> watches;
  watches.reserve(byId_.size());
  for (const auto& [id, watch] : byId_) watches.push_back(watch);
  return watches;
}

std::vector<std::shared_ptr<Watch>> Watches::On(const std::set<DocumentKey>& documents) const {
  std::set<DocumentKey> keys = documents;
  // An empty id stands for the whole collection. Changes to players/a and players/b look up those
  // two and "players/" once, as the keys are a set.
  for (const DocumentKey& document : documents) keys.insert({document.collection, ""});
  std::vector<std::shared_ptr<Watch>> watches;
  for (const DocumentKey& key : keys) {
    // The default Id is the least one, so this starts at the key's first listener.
    for (auto entry = byDocument_.lower_bound({key, {}}); entry != byDocument_.end() && entry->first == key; ++entry) {
      watches.push_back(byId_.at(entry->second));
    }
  }
  return watches;
}

// Ids sort by connection first. Among (1,9), (2,0), (2,7), (3,1), connection 2 starts at (2,0) and
// stops at (3,1).
std::vector<Watch::Id> Watches::IdsOf(uint64_t connection) const {
  std::vector<Watch::Id> ids;
  for (auto entry = byId_.lower_bound({connection, 0}); entry != byId_.end(); ++entry) {
    if (entry->first.connection != connection) break;
    ids.push_back(entry->first);
  }
  return ids;
}

}  // namespace yumblet::cloud
