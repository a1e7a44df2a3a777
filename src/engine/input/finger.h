#pragma once

#include "engine/geometry.h"

namespace yumblet {

// The one finger that the game knows. Positions and distances are in screen pixels, y up.
struct Finger {
  // Where the main camera sees it.
  Vec2 WorldPosition() const;
  // How far it has moved since the last frame, in world units.
  Vec2 WorldDelta() const;

  Vec2 screenPosition{0};
  Vec2 startScreenPosition{0};
  // How far it has moved since the last frame.
  Vec2 screenDelta{0};
  // How far it went in its last half second: kept up while it is down, and final once it has lifted.
  Vec2 swipeDelta{0};
  // Whether that is farther than a tap may stray: it sweeps, as a swipe does, rather than holds.
  bool isSweeping = false;
  // Its last pixels a second, known once it has lifted.
  Vec2 velocity{0};
  // Whether it came down on something that HitTest finds.
  bool startedOverGui = false;
};

}  // namespace yumblet
