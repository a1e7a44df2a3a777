#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "platform/analytics.h"

namespace yumblet::platform {

struct TuningOptions {
  std::string projectId;
  std::string userId;
  bool hasConsent = false;
  std::chrono::milliseconds questionTimeout{0};
  bool isTestMode = false;
};

struct Alternative {
  std::string name;
  Attributes attributes;
};

struct Question {
  std::string name;
  std::vector<Alternative> alternatives;
};

struct Answer {
  std::string question;
  // The name of one of the question's alternatives.
  std::string value;
};

// Decides what suits this player. It belongs to the main thread.
class GameTuning {
 public:
  virtual ~GameTuning() = default;

  // May be called again, and keeps the user attributes.
  virtual void Init(const TuningOptions& options) = 0;
  // Adds to the attributes set before: `SetUserAttributes({{"gold", 250}})`.
  virtual void SetUserAttributes(const Attributes& attributes) = 0;

  // Gives a new answer each time. Fails only for a question without alternatives.
  virtual Task<Answer> Ask(const Question& question) = 0;
  // Tells that the player has seen the answer.
  virtual void MarkUsed(const Answer& answer) = 0;
  virtual void SendRewardEvent(std::string_view name, const Attributes& attributes) = 0;
};

}  // namespace yumblet::platform
