/*
 * Drives one value from the job's clock. Step advances the clock, Show turns it into a loop and an
 * eased progress for apply_, and LoopsDone decides when the tween is over. The setters return the
 * tween so that calls can be chained.
 */
#include "engine/tween/tween.h"

#include <algorithm>

namespace yumblet {
namespace {

// Also the slack that lets a tween end in the frame in which its time is up, whatever the rounding.
constexpr float kShortest = 1e-5F;

}  // namespace

// The lower bound keeps LoopsDone and Show from dividing by zero when the duration is 0.
Tween::Tween(const Object& owner, const Object& target, float duration, Begin begin)
    : Job(owner), target_(target.Id()), duration_(std::max(duration, kShortest)), begin_(std::move(begin)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Delay and position share one clock, so this overwrites an earlier Goto, and a later Goto skips
  // the delay.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count;
  loopType_ = type;
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  base_ = unscaled ? TimeBase::Unscaled : TimeBase::Game;
  return *this;
}

Tween& Tween::Named(std::string id) {
  name = std::move(id);
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  onUpdate_ = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

Tween& Tween::Goto(float seconds) {
  elapsed_ = seconds;
  Show();
  return *this;
}

int Tween::LoopsDone() const {
  const double done = std::max(0.0, (elapsed_ + kShortest) / duration_);
  // The cap keeps the cast within int. An endless tween never ends, as the count cannot equal
  // kForever, which is -1.
  return static_cast<int>(std::min<double>(done, loops_ == kForever ? INT32_MAX : loops_));
}

void Tween::Show() {
  if (!apply_) apply_ = begin_();
  const bool isOver = LoopsDone() == loops_;
  const int loop = isOver ? loops_ - 1 : LoopsDone();
  // With a duration of 0.5 and two yoyo loops, 0.6 seconds is loop 1 at t = 0.2, shown as 0.8. At
  // the end t is 1 on the way back, so the value finishes where it started.
  const float t = isOver ? 1 : static_cast<float>(elapsed_ / duration_ - loop);
  const bool isWayBack = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  apply_(Evaluate(ease_, isWayBack ? 1 - t : t));
}

void Tween::Step() {
  if (!Resolve(target_)) return Stop();
  elapsed_ += Time::Delta(base_);
  if (elapsed_ < 0) return;

  Guarded([this] { Show(); });
  if (onUpdate_) Guarded(onUpdate_);
  // A tween stopped during its own update does not count as completed.
  if (LoopsDone() != loops_ || IsStopped()) return;
  Stop();
  if (onComplete_) onComplete_();
}

}  // namespace yumblet
