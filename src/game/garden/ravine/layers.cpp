/*
 * Switches off collisions between layers by a table of what each choosy layer may still meet.
 */
#include "game/garden/ravine/layers.h"

#include <utility>

#include "engine/physics/physics.h"

namespace yumblet {

void Layers::Separate() {
  // Each of these meets only the layers listed with it.
  constexpr std::pair<int, LayerMask> kChoosy[] = {
      {kContainer, MaskOf(kMonster)},
      {kFinishLine, MaskOf(kMonster)},
      {kOverhang, 0},
      {kFlyArea, 0},
      {kFirefly, MaskOf(kClaw)},
      {kSpirit, MaskOf(kClaw)},
      {kProducedItems, MaskOf(kGround) | MaskOf(kWall)},
  };
  // Pairs in which neither layer is listed keep their setting, such as claw and monster. One
  // listing is enough to part a pair: kContainer's row also parts it from the claw.
  for (const auto& [layer, met] : kChoosy) {
    for (int other = 0; (kAllLayers >> other) != 0; ++other) {
      if ((met & MaskOf(other)) == 0) Physics::IgnoreLayerCollision(layer, other);
    }
  }
}

}  // namespace yumblet
