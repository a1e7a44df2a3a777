/*
 * Counts the children that take room, works out columns and rows, fits the node to the grid, and
 * only then reads the node's rectangle to place the cells, since FitTo may have changed it.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>

namespace yumblet {
namespace {

// For a grid whose width has no limit.
constexpr float kMostColumns = 1000;

}  // namespace

Vec2 GridLayout::SizeOf(int columnCount, int rowCount) const {
  // A row of n cells has n - 1 gaps: 3 cells of 100 with spacing 10 take 3 * 110 - 10 = 320. The
  // floor at 0 covers an empty grid, which would come to -10.
  return glm::max(Vec2(columnCount, rowCount) * (cellSize + spacing) - spacing, 0.F);
}

void GridLayout::ArrangeContent(const Room& room) {
  const std::vector<Node*>& children = GetNode().Children();
  const auto count =
      static_cast<int>(std::ranges::count_if(children, [](const Node* child) { return TakesRoom(*child); }));
  const Vec2 step = cellSize + spacing;
  // Half a unit of slack keeps rounding from costing a column.
  const float fitting = std::min((InnerWidth(room) + spacing.x + 0.5F) / step.x, kMostColumns);
  const int columnCount = std::max(1, columns > 0 ? columns : static_cast<int>(fitting));
  const int usedColumns = FitsWidth(room) ? std::min(count, columnCount) : columnCount;
  const Vec2 content = SizeOf(usedColumns, (count + columnCount - 1) / columnCount);
  FitTo(content, room);

  const Rect rect = GetNode().LocalRect();
  const Rect inner = padding.Inside(rect);
  const Vec2 topLeft = inner.min + (inner.Size() - content) * alignment + Vec2(0, content.y);
  int index = 0;
  for (Node* child : children) {
    if (!TakesRoom(*child)) continue;
    const int row = index / columnCount;
    // How many cells the row lacks: 7 children in 3 columns leave 2 free in the third row, and an
    // alignment of 0.5 moves its one child by 2 * 0.5 = 1 column, to the middle.
    const int missing = alignsLastRow ? std::max(0, row * columnCount + usedColumns - count) : 0;
    const float column = static_cast<float>(index++ % columnCount) + static_cast<float>(missing) * alignment.x;
    child->size = cellSize;
    Place(*child, topLeft + Vec2(column, -row) * step, rect);
    Arrange(*child, {.isWidthGiven = true, .isHeightGiven = true});
  }
}

}  // namespace yumblet
