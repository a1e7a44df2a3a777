/*
 * Asks the node's graphic for its preferred size within the width that the room and `maxWidth`
 * allow, or the node's own where width is not fitted, and passes it to FitTo.
 */
#include "engine/canvas/fitter.h"

#include <algorithm>

#include "engine/render/graphic.h"

namespace yumblet {

void Fitter::ArrangeContent(const Room& room) {
  Graphic* const graphic = InRole<Graphic>(GetNode());
  if (!graphic || (!FitsWidth(room) && !FitsHeight(room))) return;
  Room limited = room;
  limited.maxWidth = std::min(room.maxWidth, maxWidth);
  const float width = InnerWidth(limited);
  const Vec2 preferred = graphic->PreferredSize(width);
  FitTo({std::min(preferred.x, width), preferred.y}, room);
}

}  // namespace yumblet
