/*
 * Shows a balance as a number that follows the real total with a delay. BeginAnimation holds the
 * panel, arriving icons are counted down, and the last one starts the count. When the count ends,
 * a temporary panel lingers, slides out and destroys itself.
 */
#include "game/economy/currency_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/ui/widgets/panel_controller.h"
#include "game/ui/widgets/show_tooltip_on_select.h"

namespace yumblet {
namespace {

// A change of 5 counts for 5 / 20 = 0.25 seconds; from 20 upwards the limit of one second applies.
constexpr double kCountPerSecond = 20;
constexpr double kLongestCount = 1;
constexpr float kPopScale = 0.8F;
constexpr float kPopTime = 0.3F;
constexpr Delay kLinger = RealSeconds(1);

}  // namespace

void CurrencyPanelController::Awake() {
  ShowTooltipOnSelect(*this, [this] { ShowTooltip(); });
}

// If an animation has already begun, the old number must stay, as the count starts from it.
void CurrencyPanelController::Start() {
  if (!isAnimatingValue_) UpdateValueToActualTotalValue();
}

// Starts from the number on display, so a count that interrupts another goes on without a jump. A
// fall in the total gives a negative distance and counts down.
void CurrencyPanelController::UpdateValue() {
  Stop(kCount);
  const double from = valueDisplayed_;
  const double distance = GetTotalValue() - from;
  const auto show = [this, from, distance](float progress) {
    valueDisplayed_ = static_cast<int>(std::round(from + distance * progress));
    OnUpdateValue();
  };
  const auto seconds = static_cast<float>(std::min(std::abs(distance) / kCountPerSecond, kLongestCount));
  Tween& count = Animate(*this).Value(0, 1, seconds, show).SetEase(Ease::OutSine).Unscaled();
  count.Named(kCount).OnComplete([this] { OnCompleteUpdateValue(); });
}

void CurrencyPanelController::UpdateValueToActualTotalValue() {
  valueDisplayed_ = GetTotalValue();
  OnUpdateValue();
}

void CurrencyPanelController::OnUpdateValue() { text->text = std::to_string(valueDisplayed_); }

void CurrencyPanelController::OnCompleteUpdateValue() {
  UpdateValueToActualTotalValue();
  // While icons are still on their way the panel must stay; the last of them starts another count,
  // which ends here again. The timer shares the name kCount, so Stop(kCount) cancels it too.
  if (isTemporaryPanel && objTweenedToThisPanel_ == 0) Invoke(kCount, kLinger, [this] { SlideOut(); });
  isAnimatingValue_ = false;
}

void CurrencyPanelController::SlideOut() {
  GetNode().Get<PanelController>()->TweenOut([this] { GetNode().Destroy(); });
}

// Cancels a running count or a waiting slide-out, so that a temporary panel is not sent away just
// as it is needed again.
void CurrencyPanelController::BeginAnimation() {
  Stop(kCount);
  if (IsSliding()) {
    auto& slider = *GetNode().Get<PanelController>();
    if (slider.tweenedIn) slider.TweenIn();
  }
  isAnimatingValue_ = true;
}

// With three icons in flight the counter goes 2, 1, 0, and the number moves at 0. The earlier pop
// is killed first, so that quick arrivals do not animate the same scale together.
void CurrencyPanelController::OnTweenImgComplete() {
  if (--objTweenedToThisPanel_ == 0) UpdateValue();
  Animate(body).Kill();
  body->scale = Vec2(kPopScale);
  Animate(body).Scale(1, kPopTime).SetEase(Ease::OutBack);
}

// For a temporary panel this is where its slide ends, not where it is now, so icons do not aim at
// a point it is just passing.
Vec2 CurrencyPanelController::RestingScreenPosition() const {
  const Node& node = GetNode();
  if (isTemporaryPanel) return node.Get<PanelController>()->InitialWorldPosition();
  return ScreenTransformOf(node) * node.LocalRect().Center();
}

bool CurrencyPanelController::IsSliding() const {
  return isTemporaryPanel && GetNode().Get<PanelController>()->isTweening;
}

}  // namespace yumblet
