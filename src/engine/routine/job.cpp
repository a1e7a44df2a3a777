#include "engine/routine/job.h"

#include <algorithm>
#include <vector>

#include "base/log.h"

namespace yumblet {
namespace {

std::vector<std::unique_ptr<Job>> jobs;

}  // namespace

void Job::Tick() {
  if (!IsStopped() && startFrame_ != Time::FrameCount()) Guarded([this] { Step(); });
}

Job& Jobs::Add(std::unique_ptr<Job> job) { return *jobs.emplace_back(std::move(job)); }

bool Jobs::Any(const std::function<bool(const Job&)>& test) {
  return std::ranges::any_of(jobs, [&](const auto& job) { return !job->IsStopped() && test(*job); });
}

void Jobs::StopIf(const std::function<bool(const Job&)>& test) {
  for (const auto& job : jobs) {
    if (!job->IsStopped() && test(*job)) job->Stop();
  }
}

// Jobs start jobs, so this walks by index.
void Jobs::TickAll() {
  for (size_t i = 0; i < jobs.size(); ++i) jobs[i]->Tick();
}

void Jobs::Sweep() {
  // They die outside the list, because their destructors may start or stop others.
  std::vector<std::unique_ptr<Job>> stopped;
  for (auto& job : jobs) {
    if (job->IsStopped()) stopped.push_back(std::move(job));
  }
  std::erase(jobs, nullptr);
}

}  // namespace yumblet
