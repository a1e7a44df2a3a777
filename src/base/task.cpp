/*
 * Decides the outcome of a task once and tells those who wait for it. End moves the status away
 * from Pending under the mutex, then wakes the blocked threads and runs the callbacks that
 * WhenDone had queued. WhenAll builds on this by counting the ends of several tasks.
 */
#include "base/task.h"

#include <algorithm>
#include <atomic>

#include "base/log.h"

namespace yumblet {

TaskStatus TaskState::Status() const {
  const std::scoped_lock lock(mutex_);
  return status_;
}

TaskError TaskState::Error() const {
  const std::scoped_lock lock(mutex_);
  return error_;
}

void TaskState::Wait() const {
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [this] { return status_ != TaskStatus::Pending; });
}

void TaskState::WhenDone(std::function<void()> callback) {
  {
    const std::scoped_lock lock(mutex_);
    // Checking and queueing under one lock means that End either takes this callback along or has
    // already set the status, so none is lost.
    if (status_ == TaskStatus::Pending) return callbacks_.push_back(std::move(callback));
  }
  Guarded(callback);
}

void TaskState::End(TaskStatus status, TaskError error, const std::function<void()>& store) {
  std::vector<std::function<void()>> callbacks;
  {
    const std::scoped_lock lock(mutex_);
    if (status_ != TaskStatus::Pending) return;
    if (store) store();
    status_ = status;
    error_ = std::move(error);
    // Taken out under the lock but run after it, so a callback may ask this task for its status
    // without deadlock.
    callbacks.swap(callbacks_);
  }
  ended_.notify_all();
  for (const auto& callback : callbacks) Guarded(callback);
}

void AnyTask::Wait() const {
  if (state_) state_->Wait();
}

void AnyTask::WhenDone(std::function<void()> callback) const {
  if (!state_) return Guarded(callback);
  state_->WhenDone(std::move(callback));
}

AnyTask WhenAll(std::vector<AnyTask> tasks) {
  if (tasks.empty()) return {};

  struct Gathering {
    std::vector<AnyTask> tasks;
    std::atomic<size_t> ended;
    Promise<> promise;
  };
  const auto all = std::make_shared<Gathering>();
  all->tasks = std::move(tasks);
  for (const AnyTask& task : all->tasks) {
    task.WhenDone([all] {
      // Of three tasks, the first two to end return here and the third settles the promise. The
      // error passed on is that of the first failure in list order, not in time.
      if (++all->ended < all->tasks.size()) return;
      const auto failed = std::ranges::find_if(all->tasks, &AnyTask::Failed);
      failed == all->tasks.end() ? all->promise.Succeed() : all->promise.Fail(failed->Error());
    });
  }
  return all->promise.GetTask();
}

}  // namespace yumblet
