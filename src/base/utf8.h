#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace yumblet {

constexpr bool StartsCharacter(char byte) { return (static_cast<uint8_t>(byte) & 0xc0) != 0x80; }

constexpr int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// The offset of the character that follows the one at `at`, or the text's size.
constexpr size_t CharacterAfter(std::string_view text, size_t at) {
  if (at >= text.size()) return at;
  do {
    ++at;
  } while (at < text.size() && !StartsCharacter(text[at]));
  return at;
}

}  // namespace yumblet
