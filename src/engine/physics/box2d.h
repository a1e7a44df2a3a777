#pragma once

// For the sources of this folder alone.

#include <box2d/box2d.h>

#include "engine/geometry.h"

namespace yumblet {

inline b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }

// Fixtures and joints remember the component that made them.
template <class Owner, class Part>
Owner& OwnerOf(Part& part) {
  return *reinterpret_cast<Owner*>(part.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace yumblet
