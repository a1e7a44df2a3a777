#pragma once

#include <functional>

#include "game/garden/garden_scene_controller.h"
#include "support/game/game_driver.h"

// What a player does in the garden between attempts, by touches. Each step fails the test when it returns false.
namespace yumblet {

// The button that starts an attempt, drops the claw and closes its grips.
inline constexpr const char* kClawButton = "Claw Trigger Button";
// Where a finger holds to steer the claw: the middle of the screen's half on that side (-1 for the left, 1 for the
// right).
Vec2 SteeringHalf(int side);

// Throws outside the garden.
GardenSceneController& Garden();
// The device of a player whose present monsters have been delivered already.
LocalData DeliveredTo(const PlayerData& player);

// Runs until a garden has loaded, its monsters are in place and it waits for an attempt.
bool AwaitGarden(GameDriver& game);
// Boots, and takes the short cut to the own garden.
bool BootIntoGarden(GameDriver& game);
// Boots into the own garden and taps the claw button, until the attempt has started with the claw hovering.
bool StartAttempt(GameDriver& game);
// To the next stage down or up, and until the camera rests.
void SwipeStage(GameDriver& game, bool deeper);

// The claw chosen last stays chosen when it runs out, and the catch button then only says so: this chooses the normal
// claw in its place.
bool TakeNormalClawWhenOut(GameDriver& game);
// Calls `act` until the attempt has been decided, and fails the test if that takes longer than anybody would wait.
// Returns the attempt's seconds of game time.
double PlayOutAttempt(const std::function<void()>& act);
// Plays an attempt that closes the claw in the open sky, until it has failed.
bool GrabThinAir(GameDriver& game);
// After an attempt has been decided: closes its window, and any level-up, and waits for the garden to come back.
bool FinishAttempt(GameDriver& game);

// Each of these waits for its tutorials to start and plays them to their end.

// From the first start: "intro", "drone_control", "monster_power" and "catch_batteries", with their three catches.
bool PlayFirstCatches(GameDriver& game);
// One of the three lessons with a catch, "drone_control", "monster_power" or "catch_batteries", from the start of any
// of its steps, and the catch that goes with it.
bool PlayCatchLesson(GameDriver& game, std::string_view tutorialId);
// "respawn_monsters", and "prize_machine" up to the step whose hand points at the prize button.
bool PlayRespawnTutorial(GameDriver& game);
bool PlayFreeFeathersTutorial(GameDriver& game);
// It ends with the start of an attempt with the super claw.
bool PlayFreeClawsTutorial(GameDriver& game);
bool PlayUpgradesTutorial(GameDriver& game);

}  // namespace yumblet
