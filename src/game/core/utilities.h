#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "game/core/enum_names.h"

namespace yumblet {

struct PairStr {
  std::string first;
  std::string second;
};

namespace Utilities {

// The sum, stopped at the limits of 32 bits. The second term is wide so that any int can be negated to subtract it.
constexpr int SaturatingAdd(int value, int64_t change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value + change, Limits::min(), Limits::max()));
}

// Begins every word with a capital and lowers the rest, but leaves a word of capitals alone.
std::string ToTitleCase(std::string_view text);

// How long before `from` the moment `to` was, in its largest unit: "3d ago", "5h ago", "12m ago" or "just now".
std::string TimeFrom(DateTime from, DateTime to);

// Percent-encodes a text for use inside a link. A blank becomes "%20".
std::string MyEscapeURL(std::string_view url);

}  // namespace Utilities

}  // namespace yumblet
