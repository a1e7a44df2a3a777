#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace yumblet {

// The tag that stands for an opening angle bracket.
inline constexpr std::string_view kBracketTag = "<lt>";
// Stands for bytes that are no UTF-8, and for a character that no font has.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// One character or inline picture of a text. Its views point into that text.
struct Symbol {
  // Where it is written, without the tags round it.
  std::string_view source;
  // 0 for a picture.
  char32_t character = 0;
  std::string_view spriteName;
  // From the colour tag that is open, if one is.
  std::optional<Color> color;
};

// Accepts any bytes. Control characters other than line breaks are dropped, and a tab becomes a space.
std::vector<Symbol> ParseMarkup(std::string_view text, bool readsTags);

}  // namespace yumblet
