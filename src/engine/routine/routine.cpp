/*
 * Runs coroutines step by step. Each `co_await` passes through an `await_transform`, which leaves
 * a condition in the promise; Advance tests it and resumes the coroutine once it holds.
 */
#include "engine/routine/routine.h"

#include <memory>

#include "base/task.h"
#include "engine/routine/job.h"

namespace yumblet {
namespace {

// Frames do not add up to whole seconds exactly; without this a wait would often end one frame late.
constexpr double kTolerance = 1e-4;

using Suspension = Routine::promise_type::Suspension;

}  // namespace

Delay::operator Wait() const { return At(Time::Now(base) + seconds, base); }

// It holds at once but cannot be skipped, so the routine still suspends until the next Advance.
Wait NextFrame() {
  return {[] { return true; }};
}

Wait At(double moment, TimeBase base) {
  return {[moment, base] { return Time::Now(base) + kTolerance >= moment; }};
}

Wait Until(std::function<bool()> condition) { return {std::move(condition), true}; }

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

bool Routine::Advance() {
  promise_type& promise = frame_.promise();
  if (promise.canResume && !promise.canResume()) return false;
  // Cleared before resuming, because the coroutine stores its next condition while it runs.
  promise.canResume = nullptr;
  frame_.resume();
  if (promise.exception) std::rethrow_exception(promise.exception);
  return frame_.done();
}

Suspension Routine::promise_type::await_transform(Wait wait) {
  if (wait.canSkip && wait.isOver()) return {true};
  canResume = std::move(wait.isOver);
  return {false};
}

Suspension Routine::promise_type::await_transform(const AnyTask& task) {
  return await_transform(Until([task] { return task.IsDone(); }));
}

Suspension Routine::promise_type::await_transform(JobHandle job) {
  return await_transform(Until([job] { return !job.IsPending(); }));
}

Suspension Routine::promise_type::await_transform(Routine inner) {
  // Shared, because `std::function` needs a copyable callable and a Routine can only be moved.
  // Until tests at once, so the inner routine starts without losing a frame.
  return await_transform(Until([inner = std::make_shared<Routine>(std::move(inner))] { return inner->Advance(); }));
}

}  // namespace yumblet
