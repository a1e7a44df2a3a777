/*
 * Picks an alternative for each question and journals what was answered and used. Ask avoids the
 * value that MarkUsed last stored for the question, so the caller has to report what it really
 * used.
 */
#include "platform/local/local_tuning.h"

namespace yumblet::platform {

LocalTuning::LocalTuning(std::filesystem::path file, const Clock& clock, uint64_t seed)
    : journal_(std::move(file), clock), random_(seed) {}

void LocalTuning::Init(const TuningOptions& options) {
  hasConsent_ = options.hasConsent;
  journal_.SetContext({{"project_id", options.projectId}, {"user_id", options.userId}, {"test", options.isTestMode}});
}

Task<Answer> LocalTuning::Ask(const Question& question) {
  if (question.alternatives.empty()) return FailedTask<Answer>({.message = question.name + " has no alternatives."});

  std::vector<std::string> fresh;
  for (const Alternative& alternative : question.alternatives) {
    // With alternatives A and B and A used last, only B is left to pick. If A is the only one,
    // nothing is left and A is given again.
    if (alternative.name != lastUsed_[question.name]) fresh.push_back(alternative.name);
  }
  const Answer answer{question.name, fresh.empty() ? question.alternatives.front().name : random_.Pick(fresh)};
  Record("answered", {{"question", answer.question}, {"answer", answer.value}});
  return SucceededTask(answer);
}

void LocalTuning::MarkUsed(const Answer& answer) {
  // Remembered even without consent, which governs only the journal.
  lastUsed_[answer.question] = answer.value;
  Record("used", {{"question", answer.question}, {"answer", answer.value}});
}

void LocalTuning::Record(std::string_view event, const Attributes& parameters) {
  // Consent is off until Init grants it, so earlier events are not written.
  if (hasConsent_) journal_.Write(event, parameters);
}

}  // namespace yumblet::platform
