#pragma once

#include "engine/geometry.h"

// The part of the window that the game fills, in pixels from its bottom left corner. It may change between frames.
namespace yumblet::Screen {

inline Vec2 size{720, 1280};
// What no notch or system bar covers.
inline Rect safeArea{{0, 0}, {720, 1280}};

inline float Aspect() { return size.x / size.y; }

inline void Resize(Vec2 newSize) {
  size = newSize;
  safeArea = {Vec2(0), newSize};
}

}  // namespace yumblet::Screen
