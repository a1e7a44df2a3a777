#pragma once

#include <mutex>

#include "base/log.h"

namespace yumblet::cloud {

// Lets callbacks through, on any thread, until it is shut.
class Gate {
 public:
  template <class Call>
  void Pass(Call&& call) {
    const std::scoped_lock lock(mutex_);
    if (isOpen_) Guarded(call);
  }

  // Waits for a callback that is running on another thread. A callback may shut its own gate.
  void Shut() {
    const std::scoped_lock lock(mutex_);
    isOpen_ = false;
  }

 private:
  std::recursive_mutex mutex_;
  bool isOpen_ = true;
};

}  // namespace yumblet::cloud
