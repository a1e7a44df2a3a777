#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sound.h"

namespace yumblet {

// Records the effects and loops that start while it lives.
class SoundSpy {
 public:
  // The names since the last call, in order.
  std::vector<std::string> Take() { return std::exchange(played_, {}); }

 private:
  std::vector<std::string> played_;
  Subscription subscription_ = Sound::OnPlayed.Subscribe([this](std::string_view name) { played_.emplace_back(name); });
};

}  // namespace yumblet
