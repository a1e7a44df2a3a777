#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"
#include "engine/text/typeface.h"

namespace yumblet {

// Breaks a text into lines and pages, and remembers the result for as long as it is asked the same.
class TextLayout {
 public:
  // A symbol with its picture. Lengths are in ems.
  struct Item {
    // Where an inline picture goes, from the pen's place.
    Rect SpriteRect() const;

    Symbol symbol;
    const Glyph* glyph = nullptr;
    Sprite sprite;
    float advance = 0;
  };

  struct Line {
    std::span<const Item> items;
    // In ems, without the spaces at its end.
    float width = 0;
  };

  TextLayout() = default;
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void Set(const std::string& text, const TextStyle& style);
  std::span<const Item> Items() const { return items_; }
  // The room that the text takes at its full font size.
  Vec2 Measure(float maxWidth);

  // Lays the text out in a rectangle of that size, for all the calls below. A side of 0 sets no limit.
  void Arrange(Vec2 size);
  float FontSize() const { return fontSize_; }
  bool Fits() const;
  int PageCount() const;
  // Page 0 has all the lines. A page beyond the last is the last. There is always one line at least.
  std::span<const Line> LinesOn(int page) const;
  // Where the pen starts one of the lines that are shown together in the rectangle.
  Vec2 PenStart(std::span<const Line> shown, size_t index, const Rect& rect) const;
  // The offset in the text at which the page after this one begins.
  size_t PageEnd(int page) const;

 private:
  void Shape();
  // Tells whether every word stayed whole.
  bool Break(float maxWidth, float fontSize, std::vector<Line>& lines) const;
  bool BreakAt(float fontSize);
  void ShrinkToFit();
  Vec2 SizeInEms(std::span<const Line> lines) const;
  size_t LinesPerPage() const;

  std::string text_;
  TextStyle style_;
  std::vector<Item> items_;

  std::optional<float> measuredFor_;
  Vec2 measured_{0};
  std::vector<Line> measuredLines_;

  std::optional<Vec2> arrangedFor_;
  Vec2 room_{0};
  float fontSize_ = 0;
  std::vector<Line> lines_;
};

}  // namespace yumblet
