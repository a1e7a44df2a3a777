#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace yumblet::cloud {

// Which children of a node a query takes, and in what order. The default takes all, by key.
struct Selection {
  // Orders by the whole number under this key of each child, and equals by key. Children without one come first.
  std::optional<std::string> orderByChild;
  // Leaves out the children whose keys sort before this text.
  std::optional<std::string> startKey;
  std::optional<size_t> last;
};

// A node's place in an order by `child`.
int64_t RankOf(const Json& node, const std::string& child);

// The keys of the selected children, in order. The keys of a list are its indexes.
std::vector<std::string> SelectKeys(const Json& node, const Selection& selection);

// The node with only the selected children, or null when none is left.
Json Select(const Json& node, const Selection& selection);

}  // namespace yumblet::cloud
