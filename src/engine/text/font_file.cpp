/*
 * Loads one font through SDL_ttf at a fixed size and answers in whole pixels of that size. The
 * private handle owns the open font, and the queries go through it. Drawing looks up the glyph's
 * metrics again to find the ink within the surface that the library renders.
 */
#include "engine/text/font_file.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_folder.h"

namespace yumblet {
namespace {

std::filesystem::path PathOf(std::string_view name) {
  const std::filesystem::path stem = AssetFolder() / "fonts" / name;
  const std::filesystem::path openType = stem.string() + ".otf";
  // An .otf wins over a .ttf of the same name. When neither exists, the .ttf path is returned and
  // opening it throws.
  return std::filesystem::exists(openType) ? openType : std::filesystem::path(stem.string() + ".ttf");
}

}  // namespace

struct FontFile::Handle {
  explicit Handle(const std::filesystem::path& path)
      : font(TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), kPixelsPerEm) : nullptr) {
    if (!font) throw std::runtime_error(fmt::format("Cannot read the font {}: {}", path.string(), TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    // The font is closed first, since it needs the library. TTF_Init counts its calls, so other
    // open fonts outlive this TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
  }

  // Between two bars, so that the width is made of advances and not of how far the outermost ink reaches.
  int Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(font, ("|" + text + "|").c_str(), &width, nullptr);
    return width;
  }

  TTF_Font* font;
};

FontFile::FontFile(std::string_view name) : handle_(std::make_unique<Handle>(PathOf(name))) {}

FontFile::~FontFile() = default;

bool FontFile::Has(char32_t character) const { return TTF_GlyphIsProvided32(handle_->font, character) != 0; }

GlyphMetrics FontFile::Metrics(char32_t character) const {
  GlyphMetrics glyph;
  TTF_GlyphMetrics32(handle_->font, character, &glyph.left, &glyph.right, &glyph.bottom, &glyph.top, &glyph.advance);
  return glyph;
}

// These fonts keep their kerning where only the shaper finds it, so the pair is measured together and apart.
int FontFile::Kerning(char first, char second) const {
  const Handle& font = *handle_;
  // With advances of 40 for a bar and 100 for each letter, and a kerning of -12, this gives 268 +
  // 80 - 180 - 180 = -12.
  return font.Width({first, second}) + font.Width("") - font.Width({first}) - font.Width({second});
}

void FontFile::Rasterise(char32_t character, GreyImage& target, int margin) const {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderGlyph32_Shaded(handle_->font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!line) return;
  const GlyphMetrics glyph = Metrics(character);
  const int left = std::max(glyph.left, 0);
  const int top = std::max(TTF_FontAscent(handle_->font) - glyph.top, 0);
  // Clipped to both images. The margin is kept only at the left and top, so large ink may run to
  // the target's far edges.
  const int width = std::min(line->w - left, target.width - margin);
  const int height = std::min(line->h - top, target.height - margin);
  for (int y = 0; y < height && width > 0; ++y) {
    // Shaded rendering gives one byte to a pixel, which serves as the coverage. Rows are `pitch`
    // bytes apart, which may be more than the width.
    const auto* const row = static_cast<const uint8_t*>(line->pixels) + (top + y) * line->pitch;
    std::copy_n(row + left, width, &target.At(margin, margin + y));
  }
}

}  // namespace yumblet
