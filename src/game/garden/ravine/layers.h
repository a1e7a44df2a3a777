#pragma once

#include <string_view>

namespace yumblet {

// The physics layers of the garden and the home.
namespace Layers {

// What a monster takes for ground when it looks before a hop or a dash.
inline constexpr int kGround = 0;
// The ledges and the floor.
inline constexpr int kCliff = 5;
inline constexpr int kContainer = 6;
inline constexpr int kFinishLine = 7;
// Unseen and met by nothing: the rock of each ledge and the air under it, which the rising claw warns of, and where no
// spirit appears.
inline constexpr int kOverhang = 8;
inline constexpr int kMonster = 9;
// The ravine's sides, which a propeller may brush unharmed.
inline constexpr int kWall = 10;
inline constexpr int kClaw = 11;
inline constexpr int kFlyArea = 12;
inline constexpr int kFirefly = 13;
inline constexpr int kSpirit = 14;
inline constexpr int kProducedItems = 15;

// Tells physics which of them pass through each other. A scene calls it before it makes its colliders.
void Separate();

}  // namespace Layers

// The sorting orders of the garden's world, from back to front.
namespace Depth {

inline constexpr int kBackdrop = -30;
inline constexpr int kMachines = -20;
inline constexpr int kCliffs = -10;
inline constexpr int kFinishLine = -5;
inline constexpr int kMonsters = 10;
inline constexpr int kClaw = 12;
inline constexpr int kContainer = 14;
inline constexpr int kDrifters = 16;
inline constexpr int kEffects = 18;
inline constexpr int kMist = 30;
inline constexpr int kSigns = 40;

}  // namespace Depth

// The tag of all the claw's colliders, and the name of the finish line's.
inline constexpr std::string_view kClawTag = "ClawDrone";
inline constexpr std::string_view kFinishLineName = "Finish Line";

}  // namespace yumblet
