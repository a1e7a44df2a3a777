#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace yumblet {

class Clock;

// Game time follows the time scale; unscaled time does not. Neither passes in the background.
enum class TimeBase { Game, Unscaled };

// All the time that the game knows. Seconds are as of the start of this frame.
namespace Time {

inline constexpr float kDefaultFixedDelta = 0.02F;

// How fast game time runs: 0 pauses it.
inline float scale = 1;
// The seconds of game time in one physics step.
inline float fixedDelta = kDefaultFixedDelta;

double Now(TimeBase base = TimeBase::Game);
float Delta(TimeBase base = TimeBase::Game);
int64_t FrameCount();

// Sets the scale and shortens the physics step with it, so that slow motion stays smooth.
void SetSlowMotion(float newScale);

// The device's clocks, read at the moment of the call.
TimeSpan SinceStartup();
DateTime UtcNow();

// For the engine.
void Reset(const Clock& clock);
void BeginFrame();
void SkipBackgroundTime();

}  // namespace Time
}  // namespace yumblet
