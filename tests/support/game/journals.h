#pragma once

#include <string>
#include <vector>

#include "support/game/game_driver.h"

namespace yumblet {

// The entries of one of the services' journals whose events begin with `prefix`, each as its event followed by the
// values of its parameters in their order: "tutorial_step upgrades 1". A development build sends analytics only after
// `analyticsManager->isSending` has been set.
std::vector<std::string> JournalOf(const GameDriver& game, std::string_view file, std::string_view prefix = {});

inline std::vector<std::string> AnalyticsEvents(const GameDriver& game, std::string_view prefix = {}) {
  return JournalOf(game, "analytics.jsonl", prefix);
}

}  // namespace yumblet
