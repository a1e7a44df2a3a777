/*
 * Adds a routine to the job table and runs its first step inside Launch, before the handle is
 * returned.
 */
#include "engine/routine/routine_job.h"

#include "base/log.h"

namespace yumblet {

JobHandle RoutineJob::Launch(const Object& owner, std::string name, Routine routine, Kind kind) {
  auto& job = static_cast<RoutineJob&>(Jobs::Add(std::make_unique<RoutineJob>(owner, std::move(routine), kind)));
  job.name = std::move(name);
  job.Step();
  return job;
}

void RoutineJob::Step() {
  // Starts as true so that a step that throws also stops the job.
  bool hasEnded = true;
  Guarded([&] { hasEnded = routine_.Advance(); });
  if (hasEnded) Stop();
}

}  // namespace yumblet
