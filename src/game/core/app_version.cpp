/*
 * Converts between dotted text and a list of numbers; a single bad piece makes Parse refuse the
 * whole text.
 */
#include "game/core/app_version.h"

#include <fmt/format.h>

#include "base/strings.h"

namespace yumblet {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  AppVersion version;
  for (const std::string& piece : Split(text, '.')) {
    const auto number = ParseNumber<int>(Trim(piece));
    if (!number || *number < 0) return std::nullopt;
    version.numbers.push_back(*number);
  }
  // Refuses "7" and "1.2.3.4.5". Spaces round a number are trimmed, so "1 . 2" passes and is
  // written back as "1.2".
  if (version.numbers.size() < 2 || version.numbers.size() > 4) return std::nullopt;
  return version;
}

std::string AppVersion::ToString() const { return fmt::format("{}", fmt::join(numbers, ".")); }

}  // namespace yumblet
