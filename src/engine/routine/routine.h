#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/game_time.h"

namespace yumblet {

class AnyTask;
class JobHandle;

// What a routine waits for. The condition is tried once a frame.
struct Wait {
  std::function<bool()> isOver;
  // Whether a condition that already holds lets the routine go straight on.
  bool canSkip = false;
};

// A length of time on one of the time bases. A wait for it always lasts at least until the next frame.
struct Delay {
  operator Wait() const;

  float seconds = 0;
  TimeBase base = TimeBase::Game;
};

constexpr Delay Seconds(float seconds) { return {seconds, TimeBase::Game}; }
constexpr Delay RealSeconds(float seconds) { return {seconds, TimeBase::Unscaled}; }
Wait NextFrame();
Wait At(double moment, TimeBase base);
Wait Until(std::function<bool()> condition);

// A sequence in time, written as a coroutine and started by Component::StartRoutine. It can `co_await`:
//   Seconds(1), RealSeconds(1), NextFrame(), Until([this] { return isReady; })
//   a task, a tween or a job's handle: until it has ended, in whatever way
//   another routine, which then runs as a part of this one
// Write routines as functions that take their arguments by value. A lambda's captures and a referenced argument do
// not live across a wait, and neither does a plain pointer to a scene object: keep a Ref.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Runs up to the next wait if the present one is over, and tells whether the routine has ended. Throws what the
  // routine threw.
  bool Advance();

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
  struct Suspension {
    bool await_ready() const { return isOver; }
    void await_suspend(std::coroutine_handle<> /*frame*/) const {}
    void await_resume() const {}

    bool isOver;
  };

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { exception = std::current_exception(); }

  Suspension await_transform(Wait wait);
  Suspension await_transform(const AnyTask& task);
  Suspension await_transform(JobHandle job);
  Suspension await_transform(Routine inner);

  std::function<bool()> canResume;
  std::exception_ptr exception;
};

}  // namespace yumblet
