#pragma once

namespace yumblet {

enum class Font { Heading, Body };

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlign {
  bool operator==(const TextAlign&) const = default;

  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
};

// All that decides where the characters of a text go. Sizes are in the node's own units.
struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  Font font = Font::Body;
  float fontSize = 28;
  TextAlign align;
  // Breaks lines at the rectangle's width: between words, or inside a word that is wider than a line.
  bool wrap = false;
  // Shrinks the text, down to `minFontSize`, until it fits the rectangle. What does not fit spills over.
  bool autoSize = false;
  float minFontSize = 14;
  // Multiplies the distance between lines, which is 1.2 times the font size.
  float lineSpacing = 1;
  // Without this, tags are shown as they are written.
  bool richText = true;
  // From 1 up, shows only that rectangleful of lines. At 0 the text is not split into pages.
  int page = 0;
};

}  // namespace yumblet
