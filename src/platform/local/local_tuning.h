#pragma once

#include <map>

#include "base/random.h"
#include "platform/game_tuning.h"
#include "platform/local/journal.h"

namespace yumblet::platform {

// Answers at once and at random, but never with what the player saw last if there is anything else. With the player's
// consent it keeps a journal, from which a developer can tell which offers work.
class LocalTuning : public GameTuning {
 public:
  LocalTuning(std::filesystem::path file, const Clock& clock, uint64_t seed);

  void Init(const TuningOptions& options) override;
  void SetUserAttributes(const Attributes& attributes) override { journal_.SetContext(attributes); }
  Task<Answer> Ask(const Question& question) override;
  void MarkUsed(const Answer& answer) override;
  void SendRewardEvent(std::string_view name, const Attributes& attributes) override { Record(name, attributes); }

 private:
  void Record(std::string_view event, const Attributes& parameters);

  Journal journal_;
  // Its own, so that asking changes none of the game's draws.
  RandomSource random_;
  bool hasConsent_ = false;
  // By question.
  std::map<std::string, std::string> lastUsed_;
};

}  // namespace yumblet::platform
