/*
 * Shapes a text into items measured in ems, then breaks them into lines for a given width and font
 * size. Because the items do not depend on the font size, auto-sizing can break them again and
 * again without shaping. Set comes first, then Measure or Arrange; the line and page queries read
 * what the last Arrange left. Symbols point into the stored text and lines into the items, so a
 * change of text makes both stale until they are rebuilt.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace yumblet {
namespace {

// In ems. The baseline lies so that capitals and digits are in the middle of their line.
constexpr float kLineHeight = 1.2F;
constexpr float kMiddleAboveBaseline = 0.355F;
// So much of a text's height is only air above and below it, and need not fit.
constexpr float kAir = 0.2F;
constexpr float kSpriteHeight = 1.2F;
constexpr float kSpriteGap = 0.06F;

// A text must fit into the very size that was measured for it, whatever the rounding.
constexpr float kTolerance = 1.0005F;
// Each step halves the range, so seven leave 1/128 of it: between 20 and 84 the result is within
// half a pixel.
constexpr int kAutoSizeSteps = 7;

// A side of 200 becomes 200.1, and one of 0 or less sets no limit.
float Limit(float length) { return length > 0 ? length * kTolerance : std::numeric_limits<float>::infinity(); }

// Left or top is 0, and right or bottom 1.
template <class Align>
float Fraction(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

Rect TextLayout::Item::SpriteRect() const {
  // A sprite of 64 by 32 is 2.4 ems wide, and with a gap on both sides advances the pen by 2.52.
  const float width = kSpriteHeight * sprite->size.x / sprite->size.y;
  return Rect::Around({kSpriteGap + width / 2, kMiddleAboveBaseline}, {width, kSpriteHeight});
}

void TextLayout::Set(const std::string& text, const TextStyle& style) {
  // Only these three decide the items. Any other change of style just drops the cached results.
  const bool keepsItems = text == text_ && style.font == style_.font && style.richText == style_.richText;
  if (keepsItems && style == style_) return;
  style_ = style;
  measuredFor_.reset();
  arrangedFor_.reset();
  if (keepsItems) return;
  // Must come before Shape, whose symbols point into this copy.
  text_ = text;
  Shape();
}

void TextLayout::Shape() {
  items_.clear();
  Typeface& typeface = Typeface::Of(style_.font);
  for (const Symbol& symbol : ParseMarkup(text_, style_.richText)) {
    // Kerning widens or narrows the previous item, so it is added before the new one becomes the
    // last.
    if (!items_.empty()) items_.back().advance += typeface.Kerning(items_.back().symbol.character, symbol.character);
    Item& item = items_.emplace_back(Item{symbol});
    if (!symbol.spriteName.empty()) {
      item.sprite = Sprite(symbol.spriteName);
      item.advance = item.SpriteRect().max.x + kSpriteGap;
    } else if (symbol.character != U'\n') {
      item.glyph = &typeface.GlyphOf(symbol.character);
      item.advance = item.glyph->advance;
    }
  }
}

bool TextLayout::Break(float maxWidth, float fontSize, std::vector<Line>& lines) const {
  // From pixels to ems. Callers have already put the width through Limit.
  const float limit = (style_.wrap ? maxWidth : Limit(0)) / fontSize;
  bool areWordsWhole = true;
  size_t start = 0;
  size_t wordStart = 0;
  float pen = 0;
  float width = 0;
  float widthBeforeWord = 0;
  const auto endLine = [&](size_t end, float lineWidth) {
    lines.push_back({Items().subspan(start, end - start), lineWidth});
    start = wordStart = end;
    pen = width = 0;
    return end;
  };

  lines.clear();
  for (size_t index = 0; index < items_.size();) {
    const Item& item = items_[index];
    if (item.symbol.character == U'\n') {
      // The line break stays in the line that it ends, so that page offsets count it.
      index = endLine(index + 1, width);
    } else if (item.symbol.character == U' ') {
      // Spaces move the pen but not the width, so those at a line's end may hang over the limit.
      pen += item.advance;
      wordStart = ++index;
      widthBeforeWord = width;
    } else if (pen + item.advance <= limit || index == start) {
      // The first item of a line is taken even when it is too wide; otherwise the loop would never
      // advance.
      width = pen += item.advance;
      ++index;
    } else if (wordStart > start) {
      // Goes back to the start of the word. With a limit of 5 and advances of 1, "aaa bbb"
      // overflows at the second b: the line ends after the space with width 3, and the word starts
      // the next.
      index = endLine(wordStart, widthBeforeWord);
    } else {
      // The word has the line to itself and is still too long, so it is cut here.
      areWordsWhole = false;
      endLine(index, width);
    }
  }
  // Added even when empty, so there is always a line for the size and page sums.
  endLine(items_.size(), width);
  return areWordsWhole;
}

Vec2 TextLayout::SizeInEms(std::span<const Line> lines) const {
  return {std::ranges::max(lines, {}, &Line::width).width,
          kLineHeight * (1 + style_.lineSpacing * static_cast<float>(lines.size() - 1))};
}

Vec2 TextLayout::Measure(float maxWidth) {
  const float limit = Limit(maxWidth);
  if (measuredFor_ != limit) {
    measuredFor_ = limit;
    // Uses its own lines, so that measuring leaves the arranged ones alone.
    Break(limit, style_.fontSize, measuredLines_);
    measured_ = SizeInEms(measuredLines_) * style_.fontSize;
    // Auto-sizing will shrink the text to this width. The height stays that of the full size.
    if (style_.autoSize && measured_.x > limit) measured_.x = maxWidth;
  }
  return measured_;
}

void TextLayout::Arrange(Vec2 size) {
  if (arrangedFor_ == size) return;
  arrangedFor_ = size;
  room_ = {Limit(size.x), Limit(size.y)};
  if (!BreakAt(style_.fontSize) && style_.autoSize) ShrinkToFit();
}

// Tells whether the text fits at that size with all its words whole.
bool TextLayout::BreakAt(float fontSize) {
  fontSize_ = fontSize;
  return Break(room_.x, fontSize, lines_) && Fits();
}

void TextLayout::ShrinkToFit() {
  // Taken as fitting without a test. When even this size is too large, it is used all the same and
  // Fits stays false.
  float fitting = std::min(style_.minFontSize, style_.fontSize);
  float tooLarge = style_.fontSize;
  for (int step = 0; step < kAutoSizeSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (BreakAt(middle) ? fitting : tooLarge) = middle;
  }
  // The last size tried may have been too large, so the lines are broken again for the chosen one.
  BreakAt(fitting);
}

bool TextLayout::Fits() const {
  const Vec2 size = (SizeInEms(lines_) - Vec2(0, kAir)) * fontSize_;
  return size.x <= room_.x && size.y <= room_.y;
}

size_t TextLayout::LinesPerPage() const {
  // The lines that fit below the first: 300 pixels at size 50 and spacing 1 give (6 - 1.2) / 1.2 =
  // 4, so five to a page. The cap keeps unlimited room from being cast as infinity.
  const float further = (room_.y / fontSize_ - kLineHeight) / (kLineHeight * style_.lineSpacing);
  return further > 0 ? 1 + static_cast<size_t>(std::min(further, static_cast<float>(lines_.size()))) : 1;
}

// Rounds up: 11 lines at five to a page make 3 pages.
int TextLayout::PageCount() const { return static_cast<int>((lines_.size() - 1) / LinesPerPage()) + 1; }

std::span<const TextLayout::Line> TextLayout::LinesOn(int page) const {
  if (page <= 0) return lines_;
  const size_t first = (std::min(page, PageCount()) - 1) * LinesPerPage();
  return std::span(lines_).subspan(first, std::min(LinesPerPage(), lines_.size() - first));
}

size_t TextLayout::PageEnd(int page) const {
  if (page <= 0) return 0;
  // The end of the text, so that tags after the last symbol are counted too.
  if (page >= PageCount()) return text_.size();
  // Only the last line of a text can be empty, and it is not on this page, so there is a last
  // item.
  const std::string_view last = LinesOn(page).back().items.back().symbol.source;
  return last.data() + last.size() - text_.data();
}

Vec2 TextLayout::PenStart(std::span<const Line> shown, size_t index, const Rect& rect) const {
  const float step = kLineHeight * style_.lineSpacing;
  const Vec2 taken(shown[index].width, kLineHeight + step * static_cast<float>(shown.size() - 1));
  // Negative when the text overflows, so centred text then spills equally on both sides.
  const Vec2 spare = rect.Size() - taken * fontSize_;
  // The first baseline lies 0.6 + 0.355 = 0.955 ems below the top of the text; y points up, so
  // this is subtracted.
  const float belowTop = step * static_cast<float>(index) + kLineHeight / 2 + kMiddleAboveBaseline;
  return {rect.min.x + spare.x * Fraction(style_.align.horizontal),
          rect.max.y - spare.y * Fraction(style_.align.vertical) - belowTop * fontSize_};
}

}  // namespace yumblet
