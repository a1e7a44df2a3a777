/*
 * Builds the containers by recording steps on a Piece, so no node is touched until the piece is
 * added or filled. Each layout is added before the children, because the setters take the node's
 * own layout or else the first one below it. Rows, columns and grids start out fitted to their
 * content, and a later Width or Height fixes that side, so a dialog is 620 wide while its height
 * still follows its rows.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/stack_layout.h"
#include "platform/kit/keep_clear.h"
#include "platform/kit/kit.h"

namespace yumblet::kit {
namespace {

constexpr float kGap = 20;

Piece FittedToContent(const Piece& piece) {
  return piece.Set<Layout>([](Layout& layout) { layout.fitWidth = layout.fitHeight = true; });
}

// Spans its parent's width, less a margin on both sides, at the top edge.
Piece AcrossTop(const Piece& piece, float margin, float y) {
  // Anchor takes the piece out of its parent's layout and ties it to one point. The step after it
  // must come last, since it parts the anchors and so makes the width count from the parent's.
  return piece.Anchor(kTop, 0, y).Width(-2 * margin).Do([](Node& node) {
    node.anchorMin = kTopLeft;
    node.anchorMax = kTopRight;
  });
}

}  // namespace

Piece Group(std::string name, Pieces children) { return Piece(std::move(name)).With(std::move(children)); }

Piece Row(Pieces children) {
  return FittedToContent(Piece("Row").Add<StackLayout>(Axis::Horizontal, kGap)).With(std::move(children));
}

Piece Column(Pieces children) {
  return FittedToContent(Piece("Column").Add<StackLayout>(Axis::Vertical, kGap)).With(std::move(children));
}

Piece Grid(int columns, Vec2 cellSize, Pieces children) {
  const Piece grid = Piece("Grid").Add<GridLayout>().Set<GridLayout>([=](GridLayout& layout) {
    layout.columns = columns;
    layout.cellSize = cellSize;
  });
  return FittedToContent(grid).Gap(12).With(std::move(children));
}

Piece Spacer(float size) { return Piece("Spacer").Size(size, size); }

Piece ScreenCanvas(std::string name, int sortingOrder, Pieces children) {
  return Piece(std::move(name)).Add<Canvas>(sortingOrder).With(std::move(children));
}

// On must come before Solid: without an image of the panel's own, Solid would reach the ribbon,
// which is already a child.
Piece Dialog(std::string title, Pieces children) {
  // Balance panels that come while it shows keep clear of all of it.
  return Column({AcrossTop(Ribbon(std::move(title)), 56, -2)})
      .Named("Dialog")
      .Add<KeepClear>(KeepClear::Kind::Area)
      .On("panel")
      .Solid()
      .Width(620)
      .Pad({40, 76, 40, 50})
      .Gap(24)
      .With(std::move(children));
}

Piece ScrollList(Piece content) {
  // The zero width in AcrossTop also ends the content's fitting to its own width. Its height still
  // fits the rows, so it can grow taller than the viewport.
  const Piece viewport = Group("Viewport", {AcrossTop(content.Pivot(kTop), 0, 0)}).Stretch(Padding::All(5)).Add<Mask>();
  const Piece track = Group("Scroll Track", {Picture("scroll_thumb").Named("Thumb").Stretch()}).Do([](Node& node) {
    node.anchorMin = kBottomRight;
    node.anchorMax = kTopRight;
    node.size = {8, -40};
    node.position.x = -9;
  });
  // Runs after With, as it looks the children up. The content is taken by position because its
  // name is the caller's choice.
  return Picture("panel_inset").Named("Scroll View").With({viewport, track}).Do([](Node& node) {
    auto& view = node.Add<ScrollView>();
    view.content = node.Child("Viewport").Children().front();
    view.thumb = node.Child("Scroll Track/Thumb");
  });
}

}  // namespace yumblet::kit
