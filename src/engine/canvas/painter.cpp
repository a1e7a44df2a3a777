/*
 * Walks the node tree once to collect a stroke for each graphic that can show, sorts the strokes
 * into draw order and then has the graphics draw themselves into the list. Drawing waits for the
 * walk to end, since a node met late may belong behind earlier ones. The strokes and turns are
 * shared by these steps and emptied at the start of each frame.
 */
#include "engine/canvas/painter.h"

#include <algorithm>

#include "engine/canvas/placement.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace yumblet {
namespace {

struct Stroke {
  Graphic* graphic;
  Brush brush;
  Rect rect;
};

// Sorting these is cheaper than sorting the strokes.
struct Turn {
  // Equal orders fall back on the stroke index, so several graphics on one node draw in the order
  // they were gathered.
  auto operator<=>(const Turn&) const = default;

  DrawOrder order;
  size_t stroke;
};

// These keep their memory from frame to frame.
std::vector<Stroke> strokes;
std::vector<Turn> turns;

void Gather(Graphic& graphic, const Placement& placement) {
  const Color tint = graphic.color.WithAlpha(graphic.color.a * placement.alpha);
  if (tint.a <= 0) return;
  const std::optional<Rect> extent = graphic.Extent(placement.rect);
  if (extent && !placement.transform.Bounds(*extent).Overlaps(placement.clip)) return;
  turns.push_back({placement.OrderOf(graphic.sortingOrder), strokes.size()});
  strokes.push_back({&graphic, {placement.transform, tint, placement.clip, placement.isGrey}, placement.rect});
}

bool GatherNode(const Node& node, const Placement& placement) {
  if (placement.alpha <= 0 || placement.transform.Determinant() == 0) return false;
  // Nothing is drawn here without a camera, but a screen canvas further down can still set
  // `isSeen`, so the walk goes on.
  if (!placement.isSeen) return true;
  for (const auto& component : node.Components()) {
    if (component->GetRole() == Role::Graphic && component->IsRunning())
      Gather(static_cast<Graphic&>(*component), placement);
  }
  return true;
}

}  // namespace

void PaintFrame(DrawList& list) {
  strokes.clear();
  turns.clear();
  WalkPlacements(true, GatherNode);
  if (!std::ranges::is_sorted(turns)) std::ranges::sort(turns);

  const Camera* const camera = Camera::Main();
  list.Clear(camera ? camera->background : kBlack);
  for (const Turn& turn : turns) {
    const Stroke& stroke = strokes[turn.stroke];
    Guarded([&] { stroke.graphic->Draw(list, stroke.brush, stroke.rect); });
  }
}

}  // namespace yumblet
