#pragma once

#include <functional>
#include <memory>

#include "engine/main_thread.h"

namespace yumblet::platform {

// Hands a service's work to the main thread's next frame, and drops it if the service has died by then.
class DeferredCalls {
 public:
  void Run(Action action) const { Poster()(std::move(action)); }

  // Does what Run does, from any thread, and may outlive this object.
  std::function<void(Action)> Poster() const {
    return [alive = std::weak_ptr(alive_)](Action action) {
      MainThread::Enqueue([alive, action = std::move(action)] {
        if (!alive.expired()) action();
      });
    };
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace yumblet::platform
