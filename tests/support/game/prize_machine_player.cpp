/*
 * Plays the prize machine by touches, and waits for its state to change instead of for fixed
 * times. The waits go through Await, which runs frames until a condition holds, or else fails the
 * test with the state that the machine was left in. The steps are chained, so the first one to
 * fail ends the sequence.
 */
#include "support/game/prize_machine_player.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/prize_machine/launch_button_controller.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

constexpr float kSecondsPerBall = 90;

bool Await(GameDriver& game, const std::function<bool()>& condition, float seconds, std::string_view goal) {
  if (game.RunUntil(condition, seconds)) return true;
  // The message reads the machine itself, so its scene must still be there when a wait fails.
  ADD_FAILURE() << "The prize machine did not " << goal << ". State: " << static_cast<int>(PrizeMachine().gameState);
  return false;
}

bool GiveName(GameDriver& game, std::string_view name) {
  if (!Await(game, [] { return Scenes::Find("WChangeName") != nullptr; }, 5, "ask for a name")) return false;
  game.Type(name);
  return game.Tap("WChangeName/Done Button") && game.WaitUntilAtRest();
}

}  // namespace

PrizeMachineSceneController& PrizeMachine() { return *Ref(Scenes::FindOfType<PrizeMachineSceneController>()); }

bool WaitForPrizeMachine(GameDriver& game, PrizeMachineGameState state) {
  const Ref machine = PrizeMachine();
  // The reference is captured by value, so the scene is searched once and not in every frame.
  const auto hasArrived = [=] { return machine->gameState == state; };
  return Await(game, hasArrived, kSecondsPerBall, fmt::format("reach state {}", static_cast<int>(state)));
}

bool PlayOneBall(GameDriver& game) {
  using enum PrizeMachineGameState;
  // Launched has to be seen in between. Right after the tap the machine may still be idle, and
  // waiting for Idle alone could then succeed before the ball has gone.
  return WaitForPrizeMachine(game, Idle) && game.Tap("Launch Button") && WaitForPrizeMachine(game, Launched) &&
         WaitForPrizeMachine(game, Idle);
}

bool PlayBatteriesDown(GameDriver& game) {
  if (!WaitForPrizeMachine(game, PrizeMachineGameState::Idle) || !game.Tap("Auto Button")) return false;
  const Ref launcher = PrizeMachine().launchButtonController;
  // The limit allows for a full set of batteries: a maximum of 10 would give 10 * 90 = 900
  // seconds.
  return Await(game, [=] { return !launcher->isAuto; }, Constants::MAX_PRIZE_TOKEN * kSecondsPerBall, "run down");
}

bool PlayPrizeMachineTutorials(GameDriver& game, std::string_view name) {
  if (!Core::IsActiveScene(SceneID::PrizeMachineScene) && !FollowTutorial(game, "prize_machine")) return false;
  return game.WaitForScene(SceneID::PrizeMachineScene) && FollowTutorial(game, "refill_batteries") &&
         GiveName(game, name);
}

}  // namespace yumblet
