#pragma once

#include <optional>

#include "engine/geometry.h"

namespace yumblet {

// Where on the screen the claw flies while the player steers it: the band of its height, the drone and what it holds,
// across the whole width, since a lesson has the player take it from one side to the other. Nothing of a lesson may
// cover it. None while there is no claw.
std::optional<Rect> SteeringLaneOnScreen();

}  // namespace yumblet
