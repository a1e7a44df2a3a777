#pragma once

#include "support/game/economy_steps.h"

// What a player does in the own home, by touches. Each step fails the test, and returns false, when it cannot go on.
namespace yumblet {

bool AwaitNoWindow(GameDriver& game);

// In the collection: puts that monster into the slot of that number, from 1.
bool PutMonster(GameDriver& game, int monster, int slotNumber);
// Waits for what the fed monsters drop, picks it all up, and waits for the summary.
bool CollectItems(GameDriver& game);
// Taps "Feed", picks up what is dropped within the view, and leaves the summary open.
bool FeedMonsters(GameDriver& game);
// In a monster's details: upgrades it once, and dismisses the player's level-ups that follow.
bool UpgradeShownMonster(GameDriver& game);

// Each waits for its tutorial to start and plays it to its end. They tap nothing but the bubble and where the hand
// points, and check that it points at the right object.
bool PlayPutMonstersTutorial(GameDriver& game);
bool PlayFeedMonstersTutorial(GameDriver& game);
bool PlayUpgradeMonsterTutorial(GameDriver& game);

}  // namespace yumblet
