#pragma once

#include "support/game/game_driver.h"

// The built-in neighbour's part of the story, by touches. Each step fails the test when it returns false.
namespace yumblet {

// From an own garden with nothing left to catch. Ends in the built-in neighbour's garden, with the gift of batteries.
bool PlayVisitNeighborTutorial(GameDriver& game);
// Makes attempts there until all of its monsters are caught. The player needs a help battery for each.
bool EmptyAlienGarden(GameDriver& game);
// The same, but running out of help batteries first is no failure.
bool CatchInAlienGarden(GameDriver& game);
// From the emptied garden. Ends in the own one, with the neighbours window open.
bool PlayVisitCompletedTutorial(GameDriver& game);

}  // namespace yumblet
