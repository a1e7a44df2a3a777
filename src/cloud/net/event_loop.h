#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "base/event.h"

namespace boost::asio {
class io_context;
}

namespace yumblet::cloud {

// One thread that serves sockets and timers. They are made, used and destroyed on it, and so need no locks.
class EventLoop {
 public:
  EventLoop();
  // Drops what has not run yet.
  ~EventLoop();

  // Both run the action on the loop's thread, in the order asked. Call waits for it, and so is for other threads.
  void Post(Action action);
  void Call(const Action& action);

  // For the loop's thread. Ending the subscription calls the action off.
  Subscription After(std::chrono::milliseconds delay, Action action);

  boost::asio::io_context& Context() { return *context_; }

 private:
  std::unique_ptr<boost::asio::io_context> context_;
  std::thread thread_;
};

}  // namespace yumblet::cloud
