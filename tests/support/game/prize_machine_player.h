#pragma once

#include <string_view>

#include "game/prize_machine/prize_machine_scene_controller.h"
#include "support/game/game_driver.h"

namespace yumblet {

// Steps at the prize machine, all by touches. Each fails the test, and returns false, when the game does not follow.

// Throws in any other scene.
PrizeMachineSceneController& PrizeMachine();

bool WaitForPrizeMachine(GameDriver& game, PrizeMachineGameState state);
// Launches the waiting ball, and runs until its prize is credited and the next ball waits.
bool PlayOneBall(GameDriver& game);
// Switches auto mode on, and runs until the batteries are spent and the last prize is credited.
bool PlayBatteriesDown(GameDriver& game);

// The first visit: follows "prize_machine" out of the garden unless the machine is on screen already, follows
// "refill_batteries" through its refill and its ball, and gives the name that is then asked for.
bool PlayPrizeMachineTutorials(GameDriver& game, std::string_view name = "Pip");

}  // namespace yumblet
