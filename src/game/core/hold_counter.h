#pragma once

#include <functional>
#include <memory>

#include "base/subscription.h"

namespace yumblet {

// One count of a HoldCounter, given back by End or when it dies. Keep it in a field, in a routine's local, or hand it
// to Component::Keep.
using Hold = Subscription;

// Counts the reasons for which something must stay switched on. Reset voids every count taken before it, so that what
// is left of the game before a re-initialisation cannot lower a count of the game after it.
class HoldCounter {
 public:
  // `onChanged` hears the count after every change but Reset.
  explicit HoldCounter(std::function<void(int count)> onChanged);

  Hold Take();

  int Count() const { return state_->holds; }
  void Reset();

 private:
  struct State {
    void Report() const { onChanged(holds); }

    std::function<void(int)> onChanged;
    int holds = 0;
  };

  std::shared_ptr<State> state_;
};

}  // namespace yumblet
