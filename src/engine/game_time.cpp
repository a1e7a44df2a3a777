/*
 * Keeps two timelines that BeginFrame moves by the same reading of the clock, one of them
 * multiplied by the scale. Now and Delta return what was stored then, so they hold still within a
 * frame. Reset has to come first, because the clock is a null pointer until then.
 */
#include "engine/game_time.h"

#include <algorithm>

#include "engine/clock.h"

namespace yumblet::Time {
namespace {

// After a stall the game slows down rather than leaps.
constexpr double kLongestFrame = 0.1;

struct Timeline {
  void Advance(double seconds) {
    delta = static_cast<float>(seconds);
    now += seconds;
  }

  double now = 0;
  float delta = 0;
};

struct State {
  const Timeline& On(TimeBase base) const { return base == TimeBase::Game ? game : unscaled; }

  const Clock* clock = nullptr;
  TimeSpan lastFrameAt{};
  Timeline game;
  Timeline unscaled;
  int64_t frameCount = 0;
} state;

}  // namespace

double Now(TimeBase base) { return state.On(base).now; }

float Delta(TimeBase base) { return state.On(base).delta; }

int64_t FrameCount() { return state.frameCount; }

void SetSlowMotion(float newScale) {
  scale = newScale;
  // At a scale of 0.5 the step is 0.01 s. A scale of 0 keeps the default, since with a step of 0
  // the engine's catch-up loop would never end.
  fixedDelta = kDefaultFixedDelta * (newScale > 0 ? newScale : 1);
}

TimeSpan SinceStartup() { return state.clock->SinceStartup(); }

DateTime UtcNow() { return state.clock->UtcNow(); }

void Reset(const Clock& clock) {
  state = {.clock = &clock, .lastFrameAt = clock.SinceStartup()};
  SetSlowMotion(1);
}

void BeginFrame() {
  const TimeSpan now = SinceStartup();
  const double seconds = std::min(ToSeconds(now - state.lastFrameAt), kLongestFrame);
  state.lastFrameAt = now;
  state.unscaled.Advance(seconds);
  state.game.Advance(seconds * scale);
  ++state.frameCount;
}

void SkipBackgroundTime() { state.lastFrameAt = SinceStartup(); }

}  // namespace yumblet::Time
