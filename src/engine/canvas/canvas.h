#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace yumblet {

enum class CanvasMode {
  // Sizes, scales and places its node to cover the screen, so that world positions below it are screen pixels. Screen
  // canvases are drawn over the world.
  Screen,
  // Scales its node to a hundredth, and is sorted among the graphics of the world.
  World,
  // Lifts a part of another canvas to an order of its own, compared with those of all canvases, and frees it from the
  // masks above it. Disable or destroy the component to put the part back.
  Nested,
};

// The root of a piece of interface: what is below it is measured in canvas units and drawn in the order of the tree.
class Canvas : public Component {
 public:
  static constexpr Role kRole = Role::Canvas;

  // A canvas that is created below another is nested whatever its mode. Name that mode only in a template that gets
  // its parent later.
  explicit Canvas(int order = 0, CanvasMode mode = CanvasMode::Screen)
      : Component(kRole), sortingOrder(order), mode_(mode) {}

  // The screen or world canvas that the node lies on, or null.
  static Canvas* Of(const Node& node);

  CanvasMode Mode() const { return mode_; }
  // Pixels to the canvas unit, on a screen canvas.
  float ScaleFactor() const;
  // `match`, or what stands in for it on this screen.
  float EffectiveMatch() const;
  // Applies the screen's size and the fields below at once. The engine does so in every frame.
  void FitScreen();

  // Higher orders are drawn over lower ones.
  int sortingOrder;
  Vec2 referenceSize{720, 1280};
  // 0 scales with the screen's width and 1 with its height. Without a value, whichever keeps all of the reference in
  // view.
  std::optional<float> match;

 private:
  void Awake() override;

  CanvasMode mode_;
};

// From a node's own space to screen pixels, whether it lies on a screen canvas or in the world.
Transform ScreenTransformOf(const Node& node);

}  // namespace yumblet
