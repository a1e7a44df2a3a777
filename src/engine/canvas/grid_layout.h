#pragma once

#include "engine/canvas/layout.h"

namespace yumblet {

// Gives the children equal cells, row by row from the top left.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  // With 0, as many as the node's width holds.
  int columns = 0;
  // Where the whole grid lies, as fractions of the spare room.
  Vec2 alignment{0.5F, 1};
  // Aligns a last row that is not full in the same way, instead of starting it at the left.
  bool alignsLastRow = false;

 private:
  void ArrangeContent(const Room& room) override;
  Vec2 SizeOf(int columnCount, int rowCount) const;
};

}  // namespace yumblet
