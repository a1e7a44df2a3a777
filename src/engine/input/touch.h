#pragma once

#include "base/event.h"
#include "engine/input/finger.h"

// Every touch, over the interface or not. These are raised at the start of a frame, before the selectable or widget
// under the finger hears of it, so a listener's hit test still finds what the player saw.
namespace yumblet::Touch {

inline Event<const Finger&> OnFingerDown;
// In every frame of a touch, and at least once however short it is.
inline Event<const Finger&> OnFingerSet;
inline Event<const Finger&> OnFingerUp;
// After OnFingerUp, when the touch was short and stayed in place.
inline Event<const Finger&> OnFingerTap;
// After OnFingerUp, when the finger went far just before it lifted.
inline Event<const Finger&> OnFingerSwipe;

// Where the mouse or the finger was last, down or not, in screen pixels.
inline Vec2 pointerPosition{0};

}  // namespace yumblet::Touch
