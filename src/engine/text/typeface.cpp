/*
 * Turns characters into glyphs and keeps them. GlyphOf looks in the typeface's own map first, then
 * has MakeGlyph measure the character, rasterise it at the font's full size and reduce it to a
 * distance field. The field lands on a glyph page that both typefaces fill together. Kerning has a
 * separate cache of pairs and touches no page.
 */
#include "engine/text/typeface.h"

#include <cstdlib>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_page.h"
#include "engine/text/markup.h"

namespace yumblet {
namespace {

// The font's pixels along one pixel of a glyph page.
constexpr int kShrink = 3;
constexpr float kEm = FontFile::kPixelsPerEm;
constexpr int kMargin = static_cast<int>(Typeface::kReach * kEm);
// The same margin is counted here in font pixels and in GlyphQuad in page pixels. If the two
// drifted apart, a glyph's cell would no longer match the reach of its field.
static_assert(kMargin == GlyphQuad::kReach * kShrink);

const FontFile& Fallback() {
  static const FontFile file("fallback");
  return file;
}

// Both fonts share their pages, and so their draw calls.
void Reserve(Glyph& glyph, int width, int height, const std::function<GreyImage()>& draw) {
  static auto page = std::make_shared<GlyphPage>();
  std::optional<Rect> uv = page->Reserve(width, height, draw);
  // A full page is replaced for later glyphs only. Earlier glyphs hold the old page through their
  // own shared_ptr, so their uv stays good. If even an empty page has no room, value() below
  // throws.
  if (!uv) {
    page = std::make_shared<GlyphPage>();
    uv = page->Reserve(width, height, draw);
  }
  glyph.page = page;
  glyph.uv = uv.value();
}

Glyph MakeGlyph(const FontFile& file, char32_t character) {
  const GlyphMetrics metrics = file.Metrics(character);
  Glyph glyph{.advance = static_cast<float>(metrics.advance) / kEm};
  if (character == U' ' || metrics.right <= metrics.left || metrics.top <= metrics.bottom) return glyph;

  // Adds both margins and rounds up to a multiple of kShrink, so that the division into page
  // pixels leaves no remainder. Ink 10 pixels wide takes 12 plus the margins, which are multiples
  // of 3 themselves.
  const auto padded = [](int ink) { return (ink + 2 * kMargin + kShrink - 1) / kShrink * kShrink; };
  const int width = padded(metrics.right - metrics.left);
  const int height = padded(metrics.top - metrics.bottom);
  // Measured from the top left of the ink, so the pixels added by rounding fall to the right of it
  // and below it.
  const Vec2 bottomLeft(metrics.left - kMargin, metrics.top + kMargin - height);
  glyph.cell = {bottomLeft / kEm, (bottomLeft + Vec2(width, height)) / kEm};
  Reserve(glyph, width / kShrink, height / kShrink, [&file, character, width, height] {
    GreyImage coverage{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
    file.Rasterise(character, coverage, kMargin);
    return DistanceField(coverage, kShrink, GlyphQuad::kReach);
  });
  return glyph;
}

}  // namespace

Typeface& Typeface::Of(Font font) {
  static Typeface heading("heading");
  static Typeface body("body");
  return font == Font::Heading ? heading : body;
}

const Glyph& Typeface::GlyphOf(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  const FontFile& file = file_.Has(character) ? file_ : Fallback();
  // The replacement character is exempt from this test, which ends the recursion even when the
  // fallback font lacks it too.
  if (!file.Has(character) && character != kReplacementCharacter) return GlyphOf(kReplacementCharacter);
  // References into an unordered_map survive rehashing, so glyphs handed out earlier stay valid as
  // the map grows.
  return glyphs_[character] = MakeGlyph(file, character);
}

float Typeface::Kerning(char32_t first, char32_t second) {
  const auto isKerned = [](char32_t character) { return character > U' ' && character <= U'~'; };
  // After an f the shaper would measure a ligature, and those are not drawn.
  if (!isKerned(first) || !isKerned(second) || first == U'f') return 0;
  // Both characters are below 128 here, so each pair has its own key: 'A' and 'V' give 0x4156.
  const auto [pair, isNew] = kerning_.try_emplace(first << 8 | second);
  if (isNew) pair->second = file_.Kerning(static_cast<char>(first), static_cast<char>(second));
  // One pixel either way is only rounding.
  return std::abs(pair->second) > 1 ? static_cast<float>(pair->second) / kEm : 0;
}

}  // namespace yumblet
