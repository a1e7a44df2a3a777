#include "engine/text/text.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace yumblet {
namespace {

// In ems: the widest outline, and the room that a glyph's soft edge is given beyond its outline.
constexpr float kWidestOutline = 0.2F;
constexpr float kSoftEdge = 0.08F;

// The brush as it was before the text's own colour went into it. Tags, outlines and pictures do not take that colour,
// but they do fade with it.
Brush WithoutColor(Brush brush, const Color& color) {
  const auto divide = [](float tinted, float own) { return own > 0 ? tinted / own : 1; };
  brush.tint = {divide(brush.tint.r, color.r), divide(brush.tint.g, color.g), divide(brush.tint.b, color.b),
                brush.tint.a};
  return brush;
}

// Calls back with each item that is shown and the pen's place for it.
template <class Visit>
void ForEachShown(const TextLayout& layout, int page, const Rect& rect, Visit visit) {
  const auto lines = layout.LinesOn(page);
  for (size_t index = 0; index < lines.size(); ++index) {
    Vec2 pen = layout.PenStart(lines, index, rect);
    for (const TextLayout::Item& item : lines[index].items) {
      visit(item, pen);
      pen.x += item.advance * layout.FontSize();
    }
  }
}

Rect Placed(const Rect& inEms, Vec2 pen, float fontSize) {
  return {pen + inEms.min * fontSize, pen + inEms.max * fontSize};
}

// Hands glyphs to the list in runs that share a page, each of which it places as one shape.
class GlyphRun {
 public:
  GlyphRun(DrawList& list, const Brush& brush, float fontSize) : list_(list), brush_(brush), fontSize_(fontSize) {}

  // The outline is in ems. Only as much of the glyph's cell is drawn as the outline needs.
  void Add(const Glyph* glyph, Vec2 pen, const Color& color, float outline) {
    if (!glyph || !glyph->page) return;
    if (!page_ || *page_ != glyph->page || count_ == quads_.size()) Flush();
    page_ = &glyph->page;
    const Vec2 inset = std::max(Typeface::kReach - outline - kSoftEdge, 0.F) / glyph->cell.Size();
    const auto trimmed = [inset](const Rect& rect) { return Rect{rect.At(inset), rect.At(1.F - inset)}; };
    quads_[count_++] = {Placed(trimmed(glyph->cell), pen, fontSize_), trimmed(glyph->uv), color,
                        outline / Typeface::kReach};
  }

  void Flush() {
    if (count_ > 0) list_.AddGlyphs(brush_, *page_, std::span(quads_).first(std::exchange(count_, 0)));
  }

 private:
  DrawList& list_;
  const Brush& brush_;
  float fontSize_;
  const std::shared_ptr<Texture>* page_ = nullptr;
  std::array<GlyphQuad, 24> quads_;
  size_t count_ = 0;
};

}  // namespace

Text::Text(std::string initialText) : text(std::move(initialText)), layout_(std::make_unique<TextLayout>()) {}

Text::~Text() = default;

std::string Text::Literal(std::string_view piece) { return ReplaceAll(std::string(piece), "<", kBracketTag); }

// All outlines go down before any letter, so that none cuts into its neighbour.
void Text::Draw(DrawList& list, const Brush& brush, const Rect& rect) {
  if (text.empty() || fontSize <= 0) return;
  const TextLayout& layout = LaidOut(rect.Size());
  const Brush plain = WithoutColor(brush, color);
  GlyphRun run(list, plain, layout.FontSize());
  if (outlineWidth > 0) {
    const float outline = std::min(outlineWidth / fontSize, kWidestOutline);
    ForEachShown(layout, page, rect, [&](const TextLayout::Item& item, Vec2 pen) {
      run.Add(item.glyph, pen, outlineColor * kWhite.WithAlpha(item.symbol.color.value_or(kWhite).a), outline);
    });
    run.Flush();
  }
  ForEachShown(layout, page, rect, [&](const TextLayout::Item& item, Vec2 pen) {
    const Sprite& sprite = item.sprite;
    if (sprite) list.AddQuad(plain, sprite->texture, Placed(item.SpriteRect(), pen, layout.FontSize()), sprite->uv);
    run.Add(item.glyph, pen, item.symbol.color.value_or(color.WithAlpha(1)), 0);
  });
  run.Flush();
}

Vec2 Text::PreferredSize(float maxWidth) {
  layout_->Set(text, *this);
  return layout_->Measure(maxWidth);
}

std::string Text::PlainText() {
  layout_->Set(text, *this);
  std::string plain;
  for (const TextLayout::Item& item : layout_->Items()) {
    if (!item.sprite) plain += item.symbol.character == U'<' ? "<" : item.symbol.source;
  }
  return plain;
}

float Text::ShownFontSize() { return LaidOut(GetNode().Size()).FontSize(); }

bool Text::Overflows() { return !LaidOut(GetNode().Size()).Fits(); }

int Text::PageCount() { return LaidOut(GetNode().Size()).PageCount(); }

size_t Text::PageEnd(int pageNumber) { return LaidOut(GetNode().Size()).PageEnd(pageNumber); }

const TextLayout& Text::LaidOut(Vec2 size) {
  layout_->Set(text, *this);
  layout_->Arrange(size);
  return *layout_;
}

}  // namespace yumblet
