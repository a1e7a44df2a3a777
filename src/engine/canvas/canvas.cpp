/*
 * Ties a canvas's node to the screen: Awake settles the mode, and FitScreen then derives scale,
 * size and position from the screen for screen canvases only.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/canvas/placement.h"
#include "engine/screen.h"

namespace yumblet {

Canvas* Canvas::Of(const Node& node) {
  Canvas* const own = InRole<Canvas>(node);
  if (own && own->mode_ != CanvasMode::Nested) return own;
  return node.Parent() ? Of(*node.Parent()) : nullptr;
}

void Canvas::Awake() {
  Node& node = GetNode();
  if (node.Parent() && node.Parent()->GetInParent<Canvas>()) mode_ = CanvasMode::Nested;
  if (mode_ == CanvasMode::World) node.scale /= kUnitsPerWorldUnit;
  FitScreen();
}

float Canvas::EffectiveMatch() const {
  // Without a `match`, a reference wider in shape than the screen scales by width: 720 x 1280
  // (0.5625) on a screen of 1080 x 2400 (0.45) gives 0, so the scale is 1080 / 720 = 1.5 and the
  // canvas measures 720 x 1600.
  return match.value_or(referenceSize.x / referenceSize.y > Screen::Aspect() ? 0 : 1);
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::size / referenceSize;
  const float byHeight = EffectiveMatch();
  return std::pow(ratio.x, 1 - byHeight) * std::pow(ratio.y, byHeight);
}

void Canvas::FitScreen() {
  if (mode_ != CanvasMode::Screen) return;
  Node& node = GetNode();
  node.scale = Vec2(ScaleFactor());
  node.size = Screen::size / node.scale;
  node.SetWorldPosition(Screen::size * node.pivot);
}

Transform ScreenTransformOf(const Node& node) { return Placement::Of(node).transform; }

}  // namespace yumblet
