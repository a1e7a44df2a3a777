#include "cloud/service/documents.h"

#include "base/log.h"
#include "cloud/error.h"
#include "cloud/service/layout.h"
#include "cloud/tree.h"

namespace yumblet::cloud {
namespace {

Json Parse(const std::string& collection, const std::string& body) {
  Json value = Json::parse(body, nullptr, false);
  if (!value.is_discarded()) return value;
  Log::Error("The cloud holds a damaged document in {}", collection);
  throw Refusal(kUnavailable, "The cloud's data is damaged");
}

std::optional<int64_t> RankIn(const std::string& collection, const Json& document) {
  if (collection == kPlayers) return RankOf(document, kPlayerRank);
  if (collection == kSocialAccounts) return RankOf(document, kSocialAccountRank);
  return std::nullopt;
}

}  // namespace

DocumentKey DocumentOf(const Path& path) { return {path.at(0), path.size() > 1 ? path[1] : ""}; }

std::span<const std::string> PathInDocument(const Path& path) {
  return std::span(path).subspan(std::min<size_t>(path.size(), 2));
}

const Json& Documents::Get(const DocumentKey& key) {
  if (const auto known = parsed_.find(key); known != parsed_.end()) return known->second;
  const auto body = transaction_.Get(key);
  return parsed_.emplace(key, body ? Parse(key.collection, *body) : Json()).first->second;
}

void Documents::Put(const DocumentKey& key, Json value) {
  const std::string text = value.dump();
  Put(key, std::move(value), text);
}

void Documents::Put(const DocumentKey& key, Json value, const std::string& text) {
  value.is_null() ? transaction_.Erase(key) : transaction_.Put(key, text, RankIn(key.collection, value));
  parsed_[key] = std::move(value);
}

Json Documents::Highest(const std::string& collection, size_t count) {
  Json documents;
  for (const auto& [id, body] : transaction_.Highest(collection, count)) documents[id] = Parse(collection, body);
  return documents;
}

Json Documents::Read(const Path& path, const Selection& selection) {
  if (path.size() == 1 && path[0] == kPlayers) return Highest(kPlayers, selection.last.value());
  return Select(NodeAt(Get(DocumentOf(path)), PathInDocument(path)), selection);
}

}  // namespace yumblet::cloud
