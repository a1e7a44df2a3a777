#include "engine/canvas/button.h"

#include <cmath>

#include "engine/game_time.h"

namespace yumblet {
namespace {

// How fast a released button springs back, as a rate of decay per second.
constexpr float kRecovery = 18;

}  // namespace

void Button::OnPress(const Finger& /*finger*/) {
  isPressed_ = true;
  drawnScale_ = pressedScale;
}

void Button::Update() {
  if (isPressed_ || drawnScale_ == 1) return;
  const float squash = (1 - drawnScale_) * std::exp(-kRecovery * Time::Delta(TimeBase::Unscaled));
  drawnScale_ = std::abs(squash) < 0.001F ? 1 : 1 - squash;
}

void Button::OnDisable() {
  isPressed_ = false;
  drawnScale_ = 1;
}

}  // namespace yumblet
