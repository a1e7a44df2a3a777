#include "game/core/hold_counter.h"

namespace yumblet {

HoldCounter::HoldCounter(std::function<void(int)> onChanged)
    : state_(std::make_shared<State>(State{std::move(onChanged)})) {}

Hold HoldCounter::Take() {
  ++state_->holds;
  state_->Report();
  return Hold([taken = std::weak_ptr(state_)] {
    if (const auto state = taken.lock()) {
      --state->holds;
      state->Report();
    }
  });
}

void HoldCounter::Raise() {
  ++state_->raised;
  state_->Report();
}

void HoldCounter::Lower() {
  if (state_->raised == 0) return;
  --state_->raised;
  state_->Report();
}

void HoldCounter::Reset() { state_ = std::make_shared<State>(State{state_->onChanged}); }

}  // namespace yumblet
