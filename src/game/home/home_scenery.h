#pragma once

#include <array>

#include "engine/geometry.h"
#include "game/core/constants.h"

namespace yumblet {

class Node;

// The home's world: its backdrop, and the ground, hedges and ceiling that keep monsters and items in.
namespace HomeScenery {

// Half the width of the backdrop.
inline constexpr float kExtent = 14.2F;
// The room between the ground, the hedges and the top of the view.
inline constexpr Rect kYard{{-12.9F, -2.7F}, {12.9F, 6.4F}};
// By slot. The first three are in view at the start, and the other two peep in to invite a drag.
inline constexpr std::array<Vec2, Constants::MAX_MONSTERS_IN_HOME> kSpawnSpots{
    {{-1.8F, -1.4F}, {0, -1.4F}, {1.8F, -1.4F}, {-3.6F, -1.4F}, {3.6F, -1.4F}}};

// Returns the layer of the mountains.
Node& Build(Node& root);
// Lays a shadow on the ground under the node, for as long as that lives.
void CastShadow(Node& caster);

}  // namespace HomeScenery
}  // namespace yumblet
