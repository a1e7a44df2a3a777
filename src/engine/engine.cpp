/*
 * Runs a frame as a fixed order of stages, and resets, pauses and ends the state that the whole
 * process shares. The constructor resets that state, so a second engine starts afresh after the
 * first is gone. In a step the time moves first, because the physics spends this frame's delta.
 */
#include "engine/engine.h"

#include "base/random.h"
#include "engine/application.h"
#include "engine/audio/sound.h"
#include "engine/canvas/layout.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

bool isQuitRequested = false;
bool isPaused = false;

}  // namespace

void Application::Quit() { isQuitRequested = true; }

bool Application::IsQuitRequested() { return isQuitRequested; }

bool Application::IsPaused() { return isPaused; }

Engine::Engine(const Clock& clock, uint64_t seed) : physics_(std::make_unique<PhysicsWorld>()) {
  isQuitRequested = false;
  isPaused = false;
  Random() = RandomSource(seed);
  Time::Reset(clock);
  Scenes::Reset();
  Sound::Reset();
  Input::Reset();
}

Engine::~Engine() {
  Application::OnQuit();
  MainThread::Clear();
}

void Engine::Step() {
  if (isPaused) return;
  Time::BeginFrame();
  // The usual layout comes at the end of a step, so after a resize input would otherwise be
  // delivered on the old one.
  if (Screen::size != std::exchange(screenSize_, Screen::size)) LayOutFrame();
  world_.StartNewcomers();
  Input::Deliver();
  MainThread::RunQueued();
  StepPhysics();
  world_.Update();
  Jobs::TickAll();
  world_.LateUpdate();
  world_.Bury();
  Scenes::Advance();
  world_.StartNewcomers();
  LayOutFrame();
  Jobs::Sweep();
}

void Engine::StepPhysics() {
  physicsLag_ += Time::Delta();
  // With steps of 0.02 s, a lag of 0.05 runs two and keeps about 0.01, so Show gets about 0.5.
  while (physicsLag_ >= Time::fixedDelta) {
    // The hooks may change the length of the steps to come.
    const float seconds = Time::fixedDelta;
    physicsLag_ -= seconds;
    world_.FixedUpdate();
    physics_->Step(seconds);
  }
  physics_->Show(physicsLag_ / Time::fixedDelta);
}

void Engine::SetPaused(bool paused) {
  if (paused == std::exchange(isPaused, paused)) return;
  // On the way back this keeps the time away out of the next delta.
  Time::SkipBackgroundTime();
  if (paused) Input::Interrupt();
  Application::OnPause(paused);
}

}  // namespace yumblet
