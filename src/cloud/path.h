#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yumblet::cloud {

// The milliseconds by which the cloud's clock is ahead of the device's. Anyone may read it.
inline constexpr std::string_view kServerTimeOffsetPath = ".info/serverTimeOffset";

// The keys that lead from the root to a node.
using Path = std::vector<std::string>;

// A key is short UTF-8 text, not empty, without / . # $ [ ] or a control character. Check text from outside with this
// before it becomes part of a path.
bool IsValidKey(std::string_view key);

// Splits at the slashes; one at either end does not count. Throws a Refusal for a bad key or too many keys.
Path ParsePath(std::string_view path);

}  // namespace yumblet::cloud
