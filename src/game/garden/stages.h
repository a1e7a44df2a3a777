#pragma once

#include <array>

#include "game/core/constants.h"

namespace yumblet {

// The garden's stages and their slots.
namespace Stages {

// How many slots each stage has, and which is its first.
inline constexpr std::array<int, Constants::TOTAL_STAGES_IN_GARDEN> spawnIndexesPerStage = {3, 2, 1};
inline constexpr std::array<int, Constants::TOTAL_STAGES_IN_GARDEN> spawnIdxStartPerStage = {0, 3, 5};

// How many stages are open to a player of this level.
constexpr int UnlockedAt(int playerLevel) {
  if (playerLevel >= Constants::UNLOCK_STAGE_3_LVL) return 3;
  return playerLevel >= Constants::UNLOCK_STAGE_2_LVL ? 2 : 1;
}

// How many slots the first `stages` stages have together.
constexpr int SlotsOf(int stages) { return spawnIdxStartPerStage.at(stages - 1) + spawnIndexesPerStage.at(stages - 1); }

// The stage, from 1, that a slot belongs to.
constexpr int OfSlot(int slot) {
  int stage = 1;
  while (slot >= SlotsOf(stage)) ++stage;
  return stage;
}

}  // namespace Stages

}  // namespace yumblet
