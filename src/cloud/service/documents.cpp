/*
 * Stands between the JSON values that requests work on and the text bodies in the store. Get and
 * Read share one cache of parsed documents, and Put writes to the transaction and the cache
 * together, so later reads see earlier writes. A cached value is replaced, not altered, so a
 * Reading made before a put still answers with what it saw.
 */
#include "cloud/service/documents.h"

#include "base/log.h"
#include "cloud/error.h"
#include "cloud/service/layout.h"
#include "cloud/tree.h"

namespace yumblet::cloud {
namespace {

std::optional<int64_t> RankIn(const std::string& collection, const Json& document) {
  if (collection == kPlayers) return RankOf(document, kPlayerRank);
  if (collection == kSocialAccounts) return RankOf(document, kSocialAccountRank);
  return std::nullopt;
}

}  // namespace

DocumentKey DocumentOf(const Path& path) { return {path.at(0), path.size() > 1 ? path[1] : ""}; }

std::span<const std::string> PathInDocument(const Path& path) {
  // {a, b, c} yields {c}. A path of one key yields an empty span, because min keeps the offset
  // within the path.
  return std::span(path).subspan(std::min<size_t>(path.size(), 2));
}

const Json& Documents::Get(const DocumentKey& key) { return *Share(key); }

void Documents::Put(const DocumentKey& key, Json value) {
  const std::string text = value.dump();
  Put(key, std::move(value), text);
}

void Documents::Put(const DocumentKey& key, Json value, const std::string& text) {
  // The rank has to be worked out before the value is moved into the cache below.
  value.is_null() ? transaction_.Erase(key) : transaction_.Put(key, text, RankIn(key.collection, value));
  parsed_[key] = std::make_shared<const Json>(std::move(value));
  weight_ += text.size();
  ++puts_;
  // Any put of a player may change who ranks highest, so the lists of every length go.
  if (key.collection == kPlayers) leaders_.clear();
}

Json Documents::Highest(const std::string& collection, size_t count) {
  Json documents;
  for (const auto& [id, body] : transaction_.Highest(collection, count)) documents[id] = Parse(collection, body);
  return documents;
}

Reading Documents::Read(const Path& path, const Selection& selection) {
  if (path.size() == 1 && path[0] == kPlayers) {
    auto& leaders = leaders_[selection.last.value()];
    if (!leaders) leaders = std::make_shared<const Json>(Highest(kPlayers, *selection.last));
    return [leaders] { return leaders; };
  }
  const auto document = Share(DocumentOf(path));
  // This pointer aims at the node but owns the whole document, which therefore outlives a later
  // put for as long as the Reading needs it.
  const std::shared_ptr<const Json> node(document, &NodeAt(*document, PathInDocument(path)));
  return [node, selection] { return std::make_shared<const Json>(Select(*node, selection)); };
}

std::shared_ptr<const Json> Documents::Share(const DocumentKey& key) {
  if (const auto known = parsed_.find(key); known != parsed_.end()) return known->second;
  const auto body = transaction_.Get(key);
  // An absent document is cached as null, so asking again does not go back to the store.
  return parsed_[key] = std::make_shared<const Json>(body ? Parse(key.collection, *body) : Json());
}

Json Documents::Parse(const std::string& collection, const std::string& body) {
  weight_ += body.size();
  Json value = Json::parse(body, nullptr, false);
  if (!value.is_discarded()) return value;
  Log::Error("The cloud holds a damaged document in {}", collection);
  throw Refusal(kUnavailable, "The cloud's data is damaged");
}

}  // namespace yumblet::cloud
