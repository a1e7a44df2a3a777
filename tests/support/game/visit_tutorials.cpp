/*
 * Plays the built-in neighbour's part by joining the tutorial follower with the claw bot. Progress
 * is read from alienMons, whose four low bits are all set once the garden is empty, and the help
 * batteries limit the number of attempts.
 */
#include "support/game/visit_tutorials.h"

#include <gtest/gtest.h>

#include "game/economy/items_manager.h"
#include "support/game/claw_bot.h"
#include "support/game/economy_steps.h"
#include "support/game/garden_steps.h"
#include "support/game/social_steps.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// The gift and the three monsters.
constexpr int kAlienGardenEmptied = 0b1111;

}  // namespace

bool PlayVisitNeighborTutorial(GameDriver& game) {
  return FollowTutorial(game, "visit_neighbor") && AwaitGarden(game) && game.WaitUntilAtRest();
}

bool EmptyAlienGarden(GameDriver& game) {
  if (!CatchInAlienGarden(game)) return false;
  // Catching also succeeds when the batteries run out, so only the bits tell whether the garden is
  // really empty.
  if (SaveManager::playerData.alienMons == kAlienGardenEmptied) return true;
  ADD_FAILURE() << "The help batteries ran out in the built-in neighbour's garden";
  return false;
}

bool CatchInAlienGarden(GameDriver& game) {
  const auto hasHelp = [] { return Core::Instance().itemsManager->HasAmount(ItemsSubType::HelpToken, 1); };
  // With 0b0111 one bit is still missing and another attempt follows, as long as a help battery is
  // left.
  while (SaveManager::playerData.alienMons != kAlienGardenEmptied && hasHelp()) {
    if (!CloseWindows(game) || !TakeNormalClawWhenOut(game)) return false;
    ClawBot(game).Attempt();
    if (!FinishAttempt(game)) return false;
  }
  return true;
}

bool PlayVisitCompletedTutorial(GameDriver& game) {
  return FollowTutorial(game, "visit_completed") && game.WaitUntilAtRest();
}

}  // namespace yumblet
