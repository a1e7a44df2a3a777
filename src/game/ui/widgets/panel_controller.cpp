/*
 * Moves a panel between its shown and hidden places, which both derive from the position stored in
 * Awake. TweenIn and TweenOut choose the end point and hand SlideTo what to do on arrival.
 */
#include "game/ui/widgets/panel_controller.h"

#include <array>

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweener.h"

namespace yumblet {
namespace {

constexpr float kSlideSeconds = 0.5F;
// By Direction.
constexpr std::array<Vec2, 4> kHeadings{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

}  // namespace

void PanelController::Awake() {
  initialPosition = GetNode().position;
  if (startInside && disableOnTweenIn) GetNode().SetActive(false);
}

void PanelController::TweenIn() {
  GetNode().position = initialPosition + HideOffset();
  SlideTo(startInside ? initialPosition - HideOffset() : initialPosition, [this] {
    tweenedIn = true;
  }).SetEase(Ease::OutSine);
}

void PanelController::TweenOut(Action onTweenCompleteAction) {
  SlideTo(startInside ? initialPosition : initialPosition + HideOffset(), [this, onTweenCompleteAction] {
    if (disableOnTweenIn) GetNode().SetActive(false);
    tweenedIn = false;
    if (onTweenCompleteAction) onTweenCompleteAction();
  }).SetEase(Ease::InSine);
}

Vec2 PanelController::InitialWorldPosition() const {
  const Node& node = GetNode();
  const Transform parent = node.Parent() ? node.Parent()->WorldTransform() : Transform();
  // The offset is in the parent's space, so the parent's transform has to turn it into a world
  // one.
  return node.WorldPosition() + parent.Direction(initialPosition - node.position);
}

Vec2 PanelController::HideOffset() const {
  return kHeadings.at(static_cast<size_t>(hideDirection)) * static_cast<float>(hideDistance);
}

Tween& PanelController::SlideTo(Vec2 end, Action onArrived) {
  isTweening = true;
  // The old slide must stop first, or two tweens would move the node at once. The node is then
  // activated, since an earlier TweenOut may have switched it off.
  Stop("Slide");
  GetNode().SetActive(true);
  SetTakesTouches(false);
  return Animate(GetNode())
      .LocalMove(end, kSlideSeconds)
      .Named("Slide")
      .Unscaled(!timeScaleDependent)
      .OnComplete([this, onArrived = std::move(onArrived)] {
        SetTakesTouches(true);
        // Cleared before the action runs, so that an action which starts a new slide does not have
        // its flag wiped afterwards.
        isTweening = false;
        onArrived();
      });
}

void PanelController::SetTakesTouches(bool takes) const {
  if (auto* const group = GetNode().Get<CanvasGroup>()) group->blocksRaycasts = takes;
}

}  // namespace yumblet
