#include "cloud/net/event_loop.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <future>

namespace yumblet::cloud {

namespace asio = boost::asio;

EventLoop::EventLoop() : context_(std::make_unique<asio::io_context>(1)) {
  thread_ = std::thread([this, work = asio::make_work_guard(*context_)] {
    while (!context_->stopped()) Guarded([this] { context_->run(); });
  });
}

EventLoop::~EventLoop() {
  context_->stop();
  thread_.join();
}

void EventLoop::Post(Action action) { asio::post(*context_, std::move(action)); }

// What an action posts waits in its thread's own queue until the action has returned. So the caller hears of the end
// only from a second step, which comes after all of that, or a post of the caller's would overtake it.
void EventLoop::Call(const Action& action) {
  const auto done = std::make_shared<std::promise<void>>();
  auto result = done->get_future();
  Post([this, &action, done] {
    std::exception_ptr failure;
    try {
      action();
    } catch (...) {
      failure = std::current_exception();
    }
    Post([done, failure] { failure ? done->set_exception(failure) : done->set_value(); });
  });
  result.get();
}

Subscription EventLoop::After(std::chrono::milliseconds delay, Action action) {
  auto timer = std::make_shared<asio::steady_timer>(*context_, delay);
  // A timer that has run out can no longer be cancelled, so it is its being alive that counts.
  timer->async_wait([alive = std::weak_ptr(timer), action = std::move(action)](boost::system::error_code) {
    if (!alive.expired()) action();
  });
  return Subscription([timer = std::move(timer)] {});
}

}  // namespace yumblet::cloud
