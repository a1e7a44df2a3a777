#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Tween;

enum class Direction { Up, Down, Left, Right };

// Slides its node in from one side and out again. A new slide ends the running one, whose action then never runs. The
// node must not be placed by a layout. If it has a CanvasGroup, touches pass through it during a slide.
class PanelController : public Component {
 public:
  explicit PanelController(Direction direction = Direction::Up, int distance = 200)
      : hideDirection(direction), hideDistance(distance) {}

  void TweenIn();
  void TweenOut(Action onTweenCompleteAction = {});

  // Where `initialPosition` lies on the screen now, however far the panel has slid.
  Vec2 InitialWorldPosition() const;

  Direction hideDirection;
  int hideDistance;
  // The node was built at its hidden place, not at its shown one.
  bool startInside = false;
  // Deactivates the node while it is out.
  bool disableOnTweenIn = true;
  bool isTweening = false;
  // The last slide that finished was one in.
  bool tweenedIn = false;
  // Slides on game time instead of unscaled time.
  bool timeScaleDependent = false;
  // The node's position when this was created.
  Vec2 initialPosition{0};

 private:
  void Awake() override;

  Vec2 HideOffset() const;
  Tween& SlideTo(Vec2 end, Action onArrived);
  void SetTakesTouches(bool takes) const;
};

}  // namespace yumblet
