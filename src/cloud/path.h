#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yumblet::cloud {

// The milliseconds by which the cloud's clock is ahead of the device's. Anyone may read it.
inline constexpr std::string_view kServerTimeOffsetPath = ".info/serverTimeOffset";

// The keys that lead from the root to a node.
using Path = std::vector<std::string>;

// Whether the text is UTF-8 without a control character.
bool IsPrintable(std::string_view text);

// A key is short printable text, not empty, without / . # $ [ ]. Check text from outside with this before it becomes
// part of a path.
bool IsValidKey(std::string_view key);

// Splits at the slashes; one at either end does not count. Throws a Refusal for a bad key or too many keys.
Path ParsePath(std::string_view path);

}  // namespace yumblet::cloud
