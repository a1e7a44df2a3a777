#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace yumblet {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

struct TaskError {
  int code = 0;
  std::string message;
};

// The outcome of a task, whatever its result. It is decided once and safe to use from any thread.
class TaskState {
 public:
  TaskStatus Status() const;
  TaskError Error() const;
  void Wait() const;

  // Calls back on the thread that ends the task, or at once when it has ended.
  void WhenDone(std::function<void()> callback);

  // Ends the task, unless it has ended. `store` keeps the result before anybody can see the status.
  void End(TaskStatus status, TaskError error, const std::function<void()>& store = {});

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable ended_;
  TaskStatus status_ = TaskStatus::Pending;
  TaskError error_;
  std::vector<std::function<void()>> callbacks_;
};

// A handle on work that ends later, perhaps on another thread. Copies share the outcome. Every Task<T> is an AnyTask,
// which is all that code needs when it ignores the result. A default handle stands for no work: it has succeeded.
class AnyTask {
 public:
  AnyTask() = default;
  explicit AnyTask(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Succeeded; }
  bool IsDone() const { return Status() != TaskStatus::Pending; }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
  // Has ended without success: a cancelled task counts too.
  bool Failed() const { return IsDone() && !Succeeded(); }
  TaskError Error() const { return state_ ? state_->Error() : TaskError{}; }

  // Blocks until the end. Not for the game's main thread.
  void Wait() const;

  // Calls back on the thread that ends the task, or at once when it has ended.
  void WhenDone(std::function<void()> callback) const;

 protected:
  std::shared_ptr<TaskState> state_;
};

// Ends when all have ended, and fails when any of them did not succeed.
AnyTask WhenAll(std::vector<AnyTask> tasks);

template <class T>
class Promise;

template <class T = std::monostate>
class Task : public AnyTask {
 public:
  Task() = default;

  // Throws unless the task has succeeded with a result.
  const T& Result() const {
    if (!state_ || !Succeeded()) throw std::bad_optional_access();
    return static_cast<const State&>(*state_).result.value();
  }

  // As WhenDone, but the callback receives the task.
  void Then(std::function<void(const Task&)> callback) const {
    WhenDone([task = *this, callback = std::move(callback)] { callback(task); });
  }

 private:
  friend class Promise<T>;

  struct State : TaskState {
    std::optional<T> result;
  };

  using AnyTask::AnyTask;
};

// The worker's end of a task. The first outcome counts. When its last copy dies, a pending task is cancelled.
template <class T = std::monostate>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(keeper_->state); }

  void Succeed(T result = {}) const {
    keeper_->state->End(TaskStatus::Succeeded, {}, [&] { keeper_->state->result = std::move(result); });
  }
  void Fail(TaskError error) const { keeper_->state->End(TaskStatus::Failed, std::move(error)); }
  void Cancel() const { keeper_->Cancel(); }

 private:
  struct Keeper {
    ~Keeper() { Cancel(); }
    void Cancel() const { state->End(TaskStatus::Cancelled, {.message = "cancelled"}); }

    std::shared_ptr<typename Task<T>::State> state = std::make_shared<typename Task<T>::State>();
  };

  std::shared_ptr<Keeper> keeper_ = std::make_shared<Keeper>();
};

template <class T = std::monostate>
Task<T> SucceededTask(T result = {}) {
  const Promise<T> promise;
  promise.Succeed(std::move(result));
  return promise.GetTask();
}

template <class T = std::monostate>
Task<T> FailedTask(TaskError error) {
  const Promise<T> promise;
  promise.Fail(std::move(error));
  return promise.GetTask();
}

}  // namespace yumblet
