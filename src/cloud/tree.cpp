/*
 * Reads and replaces nodes of a JSON tree by path, treating lists and maps alike. PlaceAt goes
 * down one key at a time and, on the way back, removes the maps that a deletion has emptied.
 */
#include "cloud/tree.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "base/strings.h"

namespace yumblet::cloud {
namespace {

std::optional<size_t> IndexIn(const Json& node, std::string_view key) {
  if (!node.is_array()) return std::nullopt;
  // The index must be spelled just as it would be printed: "1" finds the second entry, but "01"
  // finds none.
  const auto index = ParseNumber<size_t>(key);
  return index && *index < node.size() && std::to_string(*index) == key ? index : std::nullopt;
}

void TurnIntoMap(Json& node) {
  // Entries keep their indexes as keys and nulls are left out: ["a", null, "b"] becomes {"0": "a",
  // "2": "b"}. A plain value is dropped for an empty map.
  Json map = Json::object();
  for (size_t index = 0; node.is_array() && index < node.size(); ++index) {
    if (!node[index].is_null()) map[std::to_string(index)] = std::move(node[index]);
  }
  node = std::move(map);
}

}  // namespace

const Json& ChildOf(const Json& node, std::string_view key) {
  static const Json kNothing;
  if (const auto index = IndexIn(node, key)) return node[*index];
  const auto child = node.find(key);
  return child == node.end() ? kNothing : *child;
}

const Json& NodeAt(const Json& root, std::span<const std::string> path) {
  return path.empty() ? root : NodeAt(ChildOf(root, path.front()), path.subspan(1));
}

void PlaceAt(Json& root, std::span<const std::string> path, Json value) {
  if (path.empty()) return root.swap(value);
  // Without this, deleting a missing node would turn a list or a plain value on the way into a
  // map.
  if (value.is_null() && NodeAt(root, path).is_null()) return;

  const std::string& key = path.front();
  if (const auto index = IndexIn(root, key)) return PlaceAt(root[*index], path.subspan(1), std::move(value));
  if (!root.is_object()) TurnIntoMap(root);
  Json& child = root[key];
  PlaceAt(child, path.subspan(1), std::move(value));
  // Deleting a/b from {"a": {"b": 1}} empties the inner map, which becomes null and is erased here
  // in turn, so the whole root ends as null.
  if (child.is_null()) root.erase(key);
  if (root.empty()) root = nullptr;
}

}  // namespace yumblet::cloud
