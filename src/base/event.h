#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/log.h"
#include "base/subscription.h"

namespace yumblet {

// A callback that may be empty.
using Action = std::function<void()>;

// A callback with many listeners, for use on one thread. The event and its subscriptions may die in any order.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Listener listener) {
    std::erase_if(slots_, [](const auto& slot) { return slot->hasLeft; });
    const std::weak_ptr<Slot> slot = slots_.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
    return Subscription([slot] {
      if (const auto alive = slot.lock()) alive->hasLeft = true;
    });
  }

  // Calls those who are subscribed now, in order, skipping any that leave meanwhile.
  void operator()(const Args&... args) const {
    const auto snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (!slot->hasLeft) Guarded([&] { slot->listener(args...); });
    }
  }

 private:
  struct Slot {
    Listener listener;
    bool hasLeft = false;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace yumblet
