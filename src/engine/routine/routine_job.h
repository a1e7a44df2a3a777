#pragma once

#include "engine/routine/job.h"
#include "engine/routine/routine.h"

namespace yumblet {

// Steps a routine once a frame. A delayed call is a routine of two lines.
class RoutineJob final : public Job {
 public:
  enum class Kind { Routine, Call };

  // Runs the routine up to its first wait.
  static JobHandle Launch(const Object& owner, std::string name, Routine routine, Kind kind);

  RoutineJob(const Object& owner, Routine routine, Kind jobKind)
      : Job(owner), kind(jobKind), routine_(std::move(routine)) {}

  const Kind kind;

 private:
  void Step() override;

  Routine routine_;
};

}  // namespace yumblet
