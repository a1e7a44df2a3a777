/*
 * Makes the texts and pictures that the rest of the kit is put together from. Each function starts
 * from a node with a Text or an Image, or from a group of such nodes, and adds steps that adjust
 * it; later steps overwrite earlier ones, which is how a ribbon changes its caption's size. Two
 * small components do what a fixed description cannot: one follows the parent's size and one keeps
 * turning.
 */
#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "platform/kit/keep_clear.h"
#include "platform/kit/kit.h"

namespace yumblet::kit {
namespace {

// Everything is captured by value, since the step may run long after this call and more than once.
Piece TextPiece(std::string text, Font font, float size, Color color) {
  return Piece("Text").Do([=](Node& node) {
    Text& label = node.Add<Text>(text);
    label.font = font;
    label.fontSize = size;
    label.color = color;
  });
}

class CoverParent : public Component {
  void Start() override { LateUpdate(); }

  void LateUpdate() override {
    Node& node = GetNode();
    const Vec2 picture = node.Get<Image>()->sprite->size;
    // The larger ratio wins, so that no side is left bare. A 200 by 100 picture in a 400 by 400
    // parent needs 2 and 4; it becomes 800 by 400 and loses 200 on each side.
    const Vec2 needed = node.Parent()->Size() / picture;
    node.size = picture * std::max(needed.x, needed.y);
  }
};

class TurnSlowly : public Component {
  void Awake() override {
    // A whole turn ends at the angle where it began, and linear easing keeps the speed even, so
    // the loop has no visible seam.
    Animate(GetNode()).Rotate(-360, 24).SetEase(Ease::Linear).SetLoops(Tween::kForever).Unscaled();
  }
};

}  // namespace

Piece Label(std::string text) { return TextPiece(std::move(text), Font::Body, 28, kInk); }

Piece Paragraph(std::string text) {
  return Label(std::move(text)).Set<Text>([](Text& label) { label.wrap = true; });
}

Piece Title(std::string text) { return TextPiece(std::move(text), Font::Heading, 44, kPlum); }

Piece Caption(std::string text) {
  return TextPiece(std::move(text), Font::Heading, 36, kWhite).Set<Text>([](Text& label) { label.outlineWidth = 4; });
}

// Reads the sprite's size at once, when the piece is described and not when its node is made.
Piece Picture(Sprite sprite) { return Piece("Image").Add<Image>(sprite).Size(sprite->size.x, sprite->size.y); }

Piece Icon(Sprite sprite, float size) {
  // The square replaces the picture's own size, and preserveAspect keeps it undistorted: a 200 by
  // 100 sprite in a square of 50 shows as 50 by 25.
  return Picture(std::move(sprite)).Named("Icon").Size(size, size).Set<Image>([](Image& image) {
    image.preserveAspect = true;
  });
}

// Sets no size, so the caller gives one or stretches it.
Piece Wash(Color color) { return Piece("Wash").Add<Image>().Tint(color); }

Piece Backdrop(Sprite sprite) { return Picture(std::move(sprite)).Named("Backdrop").At(0, 0).Add<CoverParent>(); }

Piece Sunburst(float size, Color color) {
  return Group("Sunburst", {
                               Icon("glow", size).Tint(color),
                               Icon("rays", size).Tint(color.WithAlpha(0.7F)).Add<TurnSlowly>(),
                           });
}

// Only the width changes; the height stays that of the track's sprite. A Tint on the bar colours
// the track, not the fill, because the node's own image is found first.
Piece Bar(float width, Sprite fill) {
  return Picture("bar_track")
      .Named("Bar")
      .Width(width)
      .With({Picture(std::move(fill)).Named("Fill").Stretch(Padding::All(5)), Caption().FontSize(26).Stretch()});
}

// In a dialog a later step replaces this width with 620 less 112, which is 508, and leaves the
// title 364.
Piece Ribbon(std::string title) {
  return Picture("ribbon").Named("Ribbon").Width(480).Add<KeepClear>().With({
      Caption(std::move(title)).Named("Title").FontSize(46).Shrink().Stretch({72, 12, 72, 24}),
  });
}

Piece SectionHeader(std::string title) {
  return Picture("section_header")
      .Named("Header")
      .Width(340)
      .Add<KeepClear>()
      .With({
          Caption(std::move(title)).FontSize(32).Shrink().Stretch(Padding::Sides(24, 4)),
      });
}

}  // namespace yumblet::kit
