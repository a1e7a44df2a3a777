/*
 * Forwards showing and closing to the window manager, which in turn uses the private methods here
 * to scale the node and to block its input. Each animation is counted from its start to its
 * completion callback, and that count is what IsTweening reads.
 */
#include "game/ui/window_controller.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr float kAnimationSeconds = 0.2F;
constexpr float kOpeningScale = 0.5F;

}  // namespace

void WindowController::ShowWindow(bool useAnim, std::function<void(Node&)> activatedAction) {
  Core::Instance().windowManager->ShowWindow(*this, useAnim, std::move(activatedAction));
}

void WindowController::CloseWindow(bool useAnim, bool destroyOnClose, Action closedAction) {
  Core::Instance().windowManager->CloseWindow(*this, useAnim, destroyOnClose, std::move(closedAction));
}

void WindowController::SetClosing(bool closing) {
  isClosing_ = closing;
  // Passing false makes a window clickable again when it is shown anew in the middle of its close.
  GetNode().GetOrAdd<CanvasGroup>().interactable = !closing;
}

void WindowController::AnimateShowWindow(Action onComplete) {
  GetNode().scale = Vec2(kOpeningScale);
  Animate(GetNode())
      .Scale(1, kAnimationSeconds)
      .SetEase(Ease::OutBack)
      .Unscaled()
      .OnComplete(CountAnimation(std::move(onComplete)));
}

void WindowController::AnimateCloseWindow(Action onComplete) {
  Animate(GetNode())
      .Scale(0, kAnimationSeconds)
      .SetEase(Ease::InBack)
      .Unscaled()
      .OnComplete(CountAnimation(std::move(onComplete)));
}

// A close may begin before the opening has ended. The opening runs on, so that its hook and action are not lost.
Action WindowController::CountAnimation(Action onComplete) {
  // A close begun during the opening raises this to 2, so IsTweening stays true until both have
  // ended.
  ++runningAnimations_;
  return [this, onComplete = std::move(onComplete)] {
    // Counted down first, so that the callback no longer sees this animation as running.
    --runningAnimations_;
    onComplete();
  };
}

}  // namespace yumblet
