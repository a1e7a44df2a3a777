#pragma once

#include "base/event.h"
#include "engine/routine/job.h"
#include "engine/tween/ease.h"

namespace yumblet {

enum class LoopType { Restart, Yoyo };

// Changes a value over time, and ends early when its owner or its target goes. Tweener makes them. A tween first moves
// in the frame after its start, and reads its starting value when its delay is over. To keep one, keep a Ref<Tween> or
// a JobHandle.
class Tween final : public Job {
 public:
  static constexpr int kForever = -1;

  // Sets the value for an eased progress from 0 to 1.
  using Apply = std::function<void(float)>;
  // Reads the starting value.
  using Begin = std::function<Apply()>;

  Tween(const Object& owner, const Object& target, float duration, Begin begin);

  // Ease::OutQuad unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // A yoyo's way back counts as a loop.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& Unscaled(bool unscaled = true);
  // Lets the owner's Stop and IsPending find the tween.
  Tween& Named(std::string id);
  Tween& OnUpdate(Action action);
  // Not called for a tween that was killed.
  Tween& OnComplete(Action action);

  // Jumps to that many seconds after the delay, and plays on from there.
  Tween& Goto(float seconds);

  ObjectId Target() const { return target_; }

 private:
  void Step() override;
  void Show();
  int LoopsDone() const;

  ObjectId target_;
  float duration_;
  Begin begin_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  TimeBase base_ = TimeBase::Game;
  LoopType loopType_ = LoopType::Restart;
  int loops_ = 1;
  // Below zero during the delay.
  double elapsed_ = 0;
  Action onUpdate_;
  Action onComplete_;
};

}  // namespace yumblet
