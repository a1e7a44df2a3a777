#pragma once

#include <cstdint>
#include <memory>

#include "engine/clock.h"
#include "engine/scene/world.h"

namespace yumblet {

class PhysicsWorld;

// Runs the frames. It knows no window: the desktop, or a test, feeds it input, steps it and draws the result. One
// exists at a time, and the same seed, clock and input give the same run.
class Engine {
 public:
  Engine(const Clock& clock, uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Raises Application::OnQuit and destroys every node.
  ~Engine();

  // Runs one frame, as long as the clock has moved since the last. Does nothing in the background.
  void Step();
  // Goes to the background, or comes back.
  void SetPaused(bool paused);

 private:
  void StepPhysics();

  // The nodes die first, and take their bodies out of the physics as they go.
  std::unique_ptr<PhysicsWorld> physics_;
  World world_;
  // Game time that the physics has yet to catch up with.
  float physicsLag_ = 0;
  // As of the last frame.
  Vec2 screenSize_{0};
};

}  // namespace yumblet
