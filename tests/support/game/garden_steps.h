#pragma once

#include "game/garden/garden_scene_controller.h"
#include "support/game/game_driver.h"

// What a player does in the garden between attempts, by touches. Each step fails the test when it returns false.
namespace yumblet {

// Throws outside the garden.
GardenSceneController& Garden();
// The device of a player whose present monsters have been delivered already.
LocalData DeliveredTo(const PlayerData& player);

// Runs until a garden has loaded, its monsters are in place and it waits for an attempt.
bool AwaitGarden(GameDriver& game);
// Boots, and takes the short cut to the own garden.
bool BootIntoGarden(GameDriver& game);
// To the next stage down or up, and until the camera rests.
void SwipeStage(GameDriver& game, bool deeper);

}  // namespace yumblet
