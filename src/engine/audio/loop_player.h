#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/component.h"

namespace yumblet {

// Ties a looped effect to a node: it holds a channel of the device while it runs. The game sees it as a SoundLoop.
class LoopPlayer final : public Component {
 public:
  explicit LoopPlayer(std::filesystem::path file) : file_(std::move(file)) {}

  float volume = 1;

 private:
  void LateUpdate() override;
  void OnDisable() override;

  std::filesystem::path file_;
  std::optional<int> channel_;
};

}  // namespace yumblet
