#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/game_time.h"
#include "engine/scene/ref.h"

namespace yumblet {

// Something that a component has started and that goes on over frames: a routine, a delayed call or a tween.
class Job : public Object {
 public:
  // Ends the job where it stands. A routine that stops itself runs on to its next wait.
  void Stop() { Retire(); }
  bool IsStopped() const { return !Resolve(Id()); }
  ObjectId Owner() const { return owner_; }

  // Advances the job, unless it was started in this frame.
  void Tick();

  std::string name;

 protected:
  explicit Job(const Object& owner) : owner_(owner.Id()) {}

  virtual void Step() = 0;

 private:
  ObjectId owner_;
  int64_t startFrame_ = Time::FrameCount();
};

// Safe to keep and to use after the job has ended.
class JobHandle {
 public:
  JobHandle() = default;
  JobHandle(Job& job) : job_(job) {}

  bool IsPending() const { return static_cast<bool>(job_); }
  void Stop() const {
    if (job_) job_->Stop();
  }

 private:
  Ref<Job> job_;
};

// All running jobs, in the order of their start.
namespace Jobs {

Job& Add(std::unique_ptr<Job> job);
bool Any(const std::function<bool(const Job&)>& test);
void StopIf(const std::function<bool(const Job&)>& test);

// For the engine.
void TickAll();
// Frees the stopped jobs. None of them may be running.
void Sweep();

}  // namespace Jobs
}  // namespace yumblet
