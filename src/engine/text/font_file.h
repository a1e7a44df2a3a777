#pragma once

#include <memory>
#include <string_view>

#include "engine/text/distance_field.h"

namespace yumblet {

// Where a character's ink lies, from the pen's place on the baseline with y up, and how far the pen then moves.
struct GlyphMetrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

// One of the game's font files. It is read at a single large size, and answers in pixels of that size.
class FontFile {
 public:
  static constexpr int kPixelsPerEm = 168;

  // "heading", "body" or "fallback". Throws when it cannot be read.
  explicit FontFile(std::string_view name);
  ~FontFile();

  bool Has(char32_t character) const;
  GlyphMetrics Metrics(char32_t character) const;
  // What to add to the first character's advance when the second follows it.
  int Kerning(char first, char second) const;
  // Draws the character's coverage with the top left corner of its ink at (`margin`, `margin`).
  void Rasterise(char32_t character, GreyImage& target, int margin) const;

 private:
  struct Handle;

  std::unique_ptr<Handle> handle_;
};

}  // namespace yumblet
