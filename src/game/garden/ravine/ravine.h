#pragma once

#include <array>

#include "engine/scene/node.h"
#include "game/core/constants.h"

// The place in which the garden is played: three stages of ledges between two cliffs, under an open sky.
namespace yumblet::Ravine {

template <class T>
using PerStage = std::array<T, Constants::TOTAL_STAGES_IN_GARDEN>;

// How far below height 0 the camera and the claw may go while that stage is the deepest open one.
inline constexpr PerStage<float> maxFollowDistancePerStage = {6.4F, 16, 25.6F};
inline constexpr PerStage<float> maxClawDistancePerStage = {8.4F, 18, 28.6F};
// The heights of the mist over a locked second and third stage.
inline constexpr std::array<float, 2> mistPosition = {-12.3F, -21};
// Where the middle of each slot's monster is put, on its ledge. No rock hangs over a slot lower than a claw needs to
// fly in over its monster and come straight down on it. The first slot's monster stands where the claw of the first
// lesson comes down, and the third's clear of the steering buttons of a narrow screen.
inline constexpr std::array<Vec2, Constants::TOTAL_MONSTERS_IN_GARDEN> spawnSpots = {
    {{1.85F, -6.04F}, {-1.9F, -2.74F}, {-1.95F, -9.94F}, {2.25F, -14.54F}, {-2.25F, -18.54F}, {-1.9F, -29.04F}}};
// Where the foot of each machine stands, on a rock behind the play.
inline constexpr PerStage<Vec2> machineSpots = {{{2, 0.3F}, {-1.95F, -14.9F}, {-1.95F, -25.2F}}};
inline constexpr float kFinishLineHeight = 3.1F;

// Adds the scenery and all that is solid, and gives the finish line: the scene's `targetLine`.
Node& Build(Node& sceneRoot);

// Registers "mist", "finish_container" (a FinishContainer), "firefly" and "energy_spirit".
void RegisterTemplates();

// Makes the rectangle a place in which a flying monster that is put there roams. The home has one too.
void AddFlyArea(Node& parent, const Rect& area);

}  // namespace yumblet::Ravine
