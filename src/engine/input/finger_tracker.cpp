/*
 * Keeps one finger's state from its down to its up and raises the touch events from it, each ahead
 * of the matching call to the TouchRouter. Down starts a fresh Finger and path, Move only notes
 * the position, and Hold turns a frame's moves into one delta and one sample. Up reads the
 * velocity and the swipe from those samples, so the last position has to be recorded first.
 */
#include "engine/input/finger_tracker.h"

#include <algorithm>

#include "engine/canvas/touch_router.h"
#include "engine/game_time.h"
#include "engine/input/touch.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

// Distances are fractions of the screen's height. A swipe of 0.04 is 51 pixels on a screen of 1280, and a short flick
// of the thumb or the mouse on a small one.
constexpr struct {
  float tapRadius = 0.015F;
  double tapSeconds = 0.5;
  float swipeDistance = 0.04F;
  double swipeSeconds = 0.5;
  double velocitySeconds = 0.08;
} kGestures;

double Now() { return Time::Now(TimeBase::Unscaled); }

}  // namespace

void FingerTracker::Down(Vec2 position) {
  // Ends a touch that is still down, so its listeners get their up before the new down.
  Cancel();
  const TouchTarget target = TouchTarget::At(position);
  finger_ = {.screenPosition = position, .startScreenPosition = position, .startedOverGui = target.node != nullptr};
  isDown_ = true;
  hasHeld_ = false;
  hasStrayed_ = false;
  downAt_ = Now();
  heldAt_ = position;
  samples_ = {{downAt_, position}};
  Touch::OnFingerDown(finger_);
  TouchRouter::Current().Press(finger_, target);
}

void FingerTracker::Move(Vec2 position) {
  if (!isDown_) return;
  finger_.screenPosition = position;
  // Stays set until the next down, so a finger that wanders off and comes back makes no tap. On a
  // screen 1280 high the radius is 19.2 pixels.
  hasStrayed_ |= glm::distance(position, finger_.startScreenPosition) > kGestures.tapRadius * Screen::size.y;
}

void FingerTracker::Hold() {
  if (!isDown_) return;
  hasHeld_ = true;
  // Measured from the last Hold, so several moves within a frame add up to one delta.
  finger_.screenDelta = finger_.screenPosition - std::exchange(heldAt_, finger_.screenPosition);
  Record();
  finger_.swipeDelta = finger_.screenPosition - SampleAgo(kGestures.swipeSeconds).position;
  finger_.isSweeping = glm::length(finger_.swipeDelta) > kGestures.tapRadius * Screen::size.y;
  Touch::OnFingerSet(finger_);
  TouchRouter::Current().Hold(finger_, hasStrayed_);
}

void FingerTracker::Up(Vec2 position) {
  if (!isDown_) return;
  Move(position);
  // A last frame without movement is not reported: it would take the momentum out of a fling.
  if (!hasHeld_ || position != heldAt_) Hold();
  // Not earlier, since Move and Hold do nothing once this is false.
  isDown_ = false;

  // With samples at 0, 0.05 and 0.1 seconds and a lift at 0.1, the limit is 0.02, so the sample at
  // 0 is taken and the path is divided by 0.1 seconds.
  const Sample& recent = SampleAgo(kGestures.velocitySeconds);
  // If no time has passed since that sample, the velocity stays 0 instead of being divided by
  // zero.
  if (Now() > recent.time) finger_.velocity = (position - recent.position) / static_cast<float>(Now() - recent.time);
  finger_.swipeDelta = position - SampleAgo(kGestures.swipeSeconds).position;

  // Looked up before the events, so what their listeners change does not alter what the finger
  // lifted from.
  const TouchTarget target = TouchTarget::At(position);
  Touch::OnFingerUp(finger_);
  if (!hasStrayed_ && Now() - downAt_ <= kGestures.tapSeconds) Touch::OnFingerTap(finger_);
  if (glm::length(finger_.swipeDelta) >= kGestures.swipeDistance * Screen::size.y) Touch::OnFingerSwipe(finger_);
  TouchRouter::Current().Lift(finger_, target, hasStrayed_);
}

void FingerTracker::Cancel() {
  // The flag falls before the events, so a listener that cancels again does not lift the finger
  // twice.
  if (!std::exchange(isDown_, false)) return;
  Touch::OnFingerUp(finger_);
  TouchRouter::Current().Lift(finger_, {}, true);
}

// Drops the front sample only when the second is old enough too, so the path still spans the whole
// swipe time. At 1 second the limit is 0.5: of samples at 0.2, 0.4 and 0.7, only the first goes.
void FingerTracker::Record() {
  samples_.push_back({Now(), finger_.screenPosition});
  while (samples_.size() > 1 && samples_[1].time <= Now() - kGestures.swipeSeconds) samples_.pop_front();
}

const FingerTracker::Sample& FingerTracker::SampleAgo(double seconds) const {
  const auto isOldEnough = [limit = Now() - seconds](const Sample& sample) { return sample.time <= limit; };
  // Searches from the newest back. Down puts in a sample and Record leaves at least one, so there
  // is a front to fall back on.
  const auto sample = std::find_if(samples_.rbegin(), samples_.rend(), isOldEnough);
  return sample == samples_.rend() ? samples_.front() : *sample;
}

}  // namespace yumblet
