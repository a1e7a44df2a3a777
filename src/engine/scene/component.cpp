/*
 * Keeps a component's hooks in step with its state and turns routines and delayed calls into jobs.
 * RefreshRunning is where running flips: enabling, waking, ending and the node's activity all lead
 * there. The Invoke calls wrap their action in a small coroutine, which Stop and IsPending later
 * match by owner and name.
 */
#include "engine/scene/component.h"

#include "engine/routine/routine_job.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace yumblet {
namespace {

Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

// Each call is due one interval after the last was due, so the calls do not drift with the frames.
Routine CallRepeatedly(Delay first, float interval, Action action) {
  // With a first delay of 2 s taken at time 10 and an interval of 0.5, calls are due at 12, 12.5
  // and 13; one that runs late at 12.1 leaves the next at 12.5.
  for (double due = Time::Now(first.base) + first.seconds;; due += interval) {
    co_await At(due, first.base);
    Guarded(action);
  }
}

auto Named(const Component& owner, std::string_view name) {
  return [id = owner.Id(), name](const Job& job) { return job.Owner() == id && job.name == name; };
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = isAwake_ && !hasEnded_ && isEnabled_ && node_->IsActiveInHierarchy();
  // The new state is stored before the hook runs, so a hook that toggles this component again
  // compares against the current value.
  if (running == std::exchange(isRunning_, running)) return;
  // The same component may be queued twice before its Start; hasStarted_ keeps the second entry
  // from starting it again.
  if (running && !hasStarted_) World::Current().unstarted_.emplace_back(this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Destroy() { World::Current().doomedComponents_.emplace_back(this); }

JobHandle Component::StartRoutine(std::string name, Routine routine) {
  return RoutineJob::Launch(*this, std::move(name), std::move(routine), RoutineJob::Kind::Routine);
}

JobHandle Component::Invoke(std::string name, Delay delay, Action action) {
  return RoutineJob::Launch(*this, std::move(name), CallAfter(delay, std::move(action)), RoutineJob::Kind::Call);
}

JobHandle Component::InvokeRepeating(std::string name, Delay first, float interval, Action action) {
  return RoutineJob::Launch(*this, std::move(name), CallRepeatedly(first, interval, std::move(action)),
                            RoutineJob::Kind::Call);
}

JobHandle Component::InvokeNextFrame(Action action) { return Invoke(RealSeconds(0), std::move(action)); }

void Component::Stop(std::string_view name) { Jobs::StopIf(Named(*this, name)); }

bool Component::IsPending(std::string_view name) const { return Jobs::Any(Named(*this, name)); }

void Component::StopAllRoutines() {
  Jobs::StopIf([this](const Job& job) {
    const auto* const routine = job.Owner() == Id() ? dynamic_cast<const RoutineJob*>(&job) : nullptr;
    // Delayed calls are RoutineJobs too, so only the kind spares them here.
    return routine && routine->kind == RoutineJob::Kind::Routine;
  });
}

void Component::InstantiateAsync(std::string key, Node* parent, std::function<void(Node&)> onLoaded) {
  // A null Ref cannot tell a parent that was never given, which makes a root, from one that has
  // gone since, which cancels the call.
  InvokeNextFrame([key = std::move(key), hasParent = parent != nullptr, parent = Ref<Node>(parent),
                   onLoaded = std::move(onLoaded)] {
    if (hasParent && !parent) return;
    if (!Templates::Has(key)) return Log::Error("load from local bundle failed!");
    Node& node = Templates::Instantiate(key, parent.Get());
    if (onLoaded) onLoaded(node);
  });
}

}  // namespace yumblet
