#pragma once

#include <string>

#include "engine/color.h"
#include "engine/scene/component.h"

namespace yumblet {

class Pool;
class Text;

// The side of the balloon that carries the arrow: with TOP the balloon hangs below its point.
enum class TooltipArrow {
  AUTO,
  TOP,
  TOP_LEFT,
  TOP_RIGHT,
  BOTTOM,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  LEFT,
  LEFT_TOP,
  LEFT_BOTTOM,
  RIGHT,
  RIGHT_TOP,
  RIGHT_BOTTOM
};

// The game's one tooltip balloon, and its floating texts. A position is a point of the world, or else in screen pixels.
// The hub's canvases must exist before it is added.
class TooltipManager : public Component {
 public:
  // The side that AUTO stands for at that point of the screen.
  static TooltipArrow ChooseArrow(Vec2 screenPosition);

  // With a duration above 0 the balloon shrinks away after that many seconds; otherwise it stays until it is hidden.
  void ShowTooltip(std::string title = {}, std::string desc = {}, Vec2 position = Vec2(0), bool isWorldPosition = true,
                   TooltipArrow tooltipArrow = TooltipArrow::AUTO, float width = 250, float tooltipOffset = 40,
                   float tooltipDuration = -1);
  void HideTooltipImmediately();

  // A short text that drifts up from the point and vanishes. The clear colour stands for white.
  void ShowGotSomethingText(std::string text, Vec2 position = Vec2(0), bool isWorldPosition = true,
                            Color color = kClear, int fontSize = 36, float duration = 2);

  bool IsGotSomethingTextVisible() const { return totalGotSomethingTextVisible_ > 0; }

  // Swallows the next ShowTooltip.
  bool blockTooltipOnce = false;

 private:
  void Awake() override;

  void PlaceBalloon(Vec2 point, TooltipArrow side, float offset);
  // Pixels to the canvas unit.
  Vec2 CanvasScale() const;

  Ref<Pool> textPool_;
  Ref<Node> tooltipWidget_;
  Ref<Node> tooltipArrow_;
  Ref<Text> tooltipTitle_;
  Ref<Text> tooltipDescription_;
  int totalGotSomethingTextVisible_ = 0;
};

// The looks of the balloon and of one floating text.
void BuildTooltipWidget(Node& root);
void BuildFloatingText(Node& root);

}  // namespace yumblet
