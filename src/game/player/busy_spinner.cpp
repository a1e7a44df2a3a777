/*
 * Shows and hides the waiting wheel with three animations: the turning, the scaling of the
 * background and the dimming. Each change stops the running ones first, so that an old fade cannot
 * work against a new one.
 */
#include "game/player/busy_spinner.h"

#include "engine/canvas/image.h"
#include "engine/tween/tweener.h"

namespace yumblet {
namespace {

constexpr float kTurnSeconds = 1.5F;
constexpr float kFadeSeconds = 0.5F;
constexpr float kDimAlpha = 0.35F;

}  // namespace

void BusySpinner::Awake() {
  dim_ = GetNode().Get<Image>();
  background_ = GetNode().Child("BG");
  wheel_ = GetNode().Child("BG/Spinner");
}

void BusySpinner::Show() {
  // The wheel's own tween tells whether the spinner is on. FadeOut kills it, so a Show during the
  // fade starts afresh, and StopAnimations then drops the fade that would have switched the node
  // off.
  if (Animate(wheel_).IsTweening()) return;
  StopAnimations();
  GetNode().SetActive(true);
  dim_->raycastTarget = true;
  wheel_->rotation = 0;
  background_->scale = Vec2(0);
  dim_->color.a = 0;
  Animate(wheel_).Rotate(-360, kTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  Animate(background_).Scale(1, kFadeSeconds).SetEase(Ease::OutBack);
  Animate(dim_).Fade(kDimAlpha, kFadeSeconds);
}

void BusySpinner::FadeOut() {
  StopAnimations();
  // The fade stands still while the game is paused, so it must not be in the player's way.
  dim_->raycastTarget = false;
  Animate(background_).Scale(0, kFadeSeconds);
  Animate(dim_).Fade(0, kFadeSeconds).OnComplete([this] { GetNode().SetActive(false); });
}

void BusySpinner::HideAtOnce() {
  StopAnimations();
  GetNode().SetActive(false);
}

void BusySpinner::StopAnimations() {
  Animate(wheel_).Kill();
  Animate(background_).Kill();
  Animate(dim_).Kill();
}

}  // namespace yumblet
