/*
 * Counts holds in a shared State that each Hold refers to only weakly, so one that outlives a
 * Reset or the counter itself lowers nothing.
 */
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

void HoldCounter::Reset() { state_ = std::make_shared<State>(State{state_->onChanged}); }

}  // namespace yumblet
