/*
 * Steps the engine frame by frame on a virtual clock that moves a sixtieth of a second each time,
 * so a run does not depend on real time. Run, RunUntil and the finger's methods all go through
 * Step.
 */
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/atlases.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

constexpr float kFramesPerSecond = 60;

}  // namespace

EngineDriver::EngineDriver(const EngineDriverOptions& options) : clock(options.start) {
  Log::SetConsoleLevel(LogLevel::Warning);
  Atlases::SetPreloading(false);
  Screen::Resize(options.screen);
  engine_.emplace(clock, options.seed);
}

EngineDriver::~EngineDriver() {
  // Quitting comes first, so that errors logged on the way out fail the test too.
  StopEngine();
  for (const std::string& error : log.TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void EngineDriver::Step() {
  AwaitOtherThreads();
  clock.Advance(FromSeconds(1.0 / kFramesPerSecond));
  engine_->Step();
  if (afterStep) afterStep();
}

void EngineDriver::Run(float seconds) {
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) Step();
}

bool EngineDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before each frame, so one that already holds costs none, and again
  // after the last.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void EngineDriver::StayAway(TimeSpan span) {
  engine_->SetPaused(true);
  // The time passes in one jump, with no frames in between.
  clock.Advance(span);
  engine_->SetPaused(false);
}

}  // namespace yumblet
