#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yumblet {

// A version of the game. They compare number by number, and "1.2" is older than "1.2.0".
struct AppVersion {
  // Nothing unless the text is two to four whole numbers with dots between them.
  static std::optional<AppVersion> Parse(std::string_view text);

  std::string ToString() const;
  auto operator<=>(const AppVersion&) const = default;

  std::vector<int> numbers;
};

}  // namespace yumblet
