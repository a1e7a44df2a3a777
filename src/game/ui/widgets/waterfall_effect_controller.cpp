/*
 * Moves a sprite by a fixed step each frame and fades it by its height.
 */
#include "game/ui/widgets/waterfall_effect_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"

namespace yumblet {
namespace {

constexpr float kHalfHeight = 7;

}  // namespace

void WaterfallEffectController::Update() {
  Node& water = GetNode();
  water.position += Heading(water.rotation - 90) * speed;
  // At y 3.5 this gives 1 - 3.5 / 7, so 0.5. Beyond 7 the max holds it at 0, which hides the jump
  // below.
  water.Get<SpriteRenderer>()->color = kWhite.WithAlpha(std::max(1 - std::abs(water.position.y) / kHalfHeight, 0.F));
  if (water.position.y < -kHalfHeight) water.position = {0, kHalfHeight};
}

}  // namespace yumblet
