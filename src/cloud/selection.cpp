/*
 * Picks and orders the children of a JSON node. SelectKeys filters by start key, sorts if asked,
 * and then cuts to the last few; Select builds a smaller node from those keys.
 */
#include "cloud/selection.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "cloud/tree.h"

namespace yumblet::cloud {
namespace {

void SortByChild(std::vector<std::string>& keys, const Json& node, const std::string& child) {
  std::vector<std::pair<int64_t, std::string>> ranked;
  ranked.reserve(keys.size());
  for (const std::string& key : keys) ranked.emplace_back(RankOf(ChildOf(node, key), child), key);
  // Pairs compare by rank and then by key, which settles equal ranks.
  std::ranges::sort(ranked);
  std::ranges::transform(ranked, keys.begin(), [](const auto& entry) { return entry.second; });
}

}  // namespace

int64_t RankOf(const Json& node, const std::string& child) {
  const Json& rank = ChildOf(node, child);
  return rank.is_number_integer() ? rank.get<int64_t>() : std::numeric_limits<int64_t>::min();
}

std::vector<std::string> SelectKeys(const Json& node, const Selection& selection) {
  if (!node.is_structured()) return {};
  std::vector<std::string> keys;
  for (const auto& [key, child] : node.items()) {
    // A missing startKey compares as less than any key, so it lets all through. Keys compare as
    // text, even those of a list: "10" sorts before "2".
    if (!child.is_null() && selection.startKey <= key) keys.push_back(key);
  }
  if (selection.orderByChild) SortByChild(keys, node, *selection.orderByChild);
  // Of five keys with a `last` of 2, the first three go. A `last` of 0 removes all.
  if (selection.last && *selection.last < keys.size()) keys.erase(keys.begin(), keys.end() - *selection.last);
  return keys;
}

Json Select(const Json& node, const Selection& selection) {
  // An order alone changes nothing here, as it does not affect which children are taken.
  if (!selection.startKey && !selection.last) return node;
  Json selected;
  for (const std::string& key : SelectKeys(node, selection)) selected[key] = ChildOf(node, key);
  return selected;
}

}  // namespace yumblet::cloud
