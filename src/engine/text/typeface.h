#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/texture.h"
#include "engine/geometry.h"
#include "engine/text/font_file.h"
#include "engine/text/text_style.h"

namespace yumblet {

// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
  float advance = 0;
  // The ink, with Typeface::kReach of room all round it.
  Rect cell;
  // Null for a character without ink.
  std::shared_ptr<Texture> page;
  Rect uv;
};

// The glyphs of one font. Each is drawn once, as a distance field that serves every size and outline, so their memory
// is bounded by what the font files hold.
class Typeface {
 public:
  // How far, in ems, a glyph's field reaches beyond its ink.
  static constexpr float kReach = 0.25F;

  static Typeface& Of(Font font);

  // Comes from the fallback font when this one lacks the character. The glyph stays valid for good.
  const Glyph& GlyphOf(char32_t character);
  // In ems.
  float Kerning(char32_t first, char32_t second);

 private:
  explicit Typeface(std::string_view fileName) : file_(fileName) {}

  FontFile file_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<char32_t, int> kerning_;
};

}  // namespace yumblet
