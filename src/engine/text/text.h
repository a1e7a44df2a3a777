#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/text/text_style.h"

namespace yumblet {

class TextLayout;

// Shows UTF-8 text in its node's rectangle. Assign the fields at any time: it is laid out again when they have changed.
// These tags are understood, and anything else between angle brackets is shown as it stands:
//   <color=red>, <color="orange">, <color=#rrggbb>, <color=#rrggbbaa>, </color>, <sprite name="gold">
class Text : public Graphic, public TextStyle {
 public:
  explicit Text(std::string initialText = {});
  ~Text() override;

  // Makes a piece from outside, such as a player's name, show exactly as it is written.
  static std::string Literal(std::string_view piece);

  void Draw(DrawList& list, const Brush& brush, const Rect& rect) override;
  Vec2 PreferredSize(float maxWidth) override;

  // The queries below answer for the fields and the node's rectangle as they are now.
  // What the player reads: the text without its tags.
  std::string PlainText();
  // The font size after auto-sizing.
  float ShownFontSize();
  // Whether the text spills over its rectangle.
  bool Overflows();
  // At least 1.
  int PageCount();
  // How many bytes of `text` lie on the pages up to and including this one.
  size_t PageEnd(int pageNumber);

  std::string text;
  // How far the outline reaches beyond the letters: at most a fifth of the font size. It shrinks with auto-sizing.
  float outlineWidth = 0;
  Color outlineColor = Color::Hex(0x3b2a4d);

 private:
  const TextLayout& LaidOut(Vec2 size);

  std::unique_ptr<TextLayout> layout_;
};

}  // namespace yumblet
