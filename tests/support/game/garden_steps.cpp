/*
 * Composes touches and waits into whole garden steps: getting there, playing an attempt, closing
 * its result and following the tutorials that belong to it. The steps chain with &&, so the first
 * that fails ends the sequence. An attempt moves the garden's state from Idle through Started to
 * Succeed or Failed, and the waits watch that state. FinishAttempt has to follow a decided
 * attempt, since it waits for a fresh garden in the Idle state that the next one needs.
 */
#include "support/game/garden_steps.h"

#include <gtest/gtest.h>

#include "engine/game_time.h"
#include "engine/screen.h"
#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/claw_bot.h"
#include "support/game/economy_steps.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

constexpr int kAttemptsPerLesson = 8;

// A lesson comes again after a failed attempt.
bool CatchWithLesson(GameDriver& game, std::string_view tutorialId, int stopAt) {
  for (int attempt = 0; attempt < kAttemptsPerLesson; ++attempt) {
    if (!FollowTutorial(game, tutorialId, {}, stopAt)) return false;
    const bool isCaught = ClawBot(game).Attempt() == GardenGameState::Succeed;
    // Needed after a miss too, because the next try starts from a fresh garden. The outcome was
    // read before this, while the old garden was still there.
    if (!FinishAttempt(game)) return false;
    if (isCaught) return true;
  }
  ADD_FAILURE() << "Caught nothing in " << tutorialId;
  return false;
}

// The shop asks before it gives even a gift away, and the hand does not point at that answer.
bool FollowShopTutorial(GameDriver& game, std::string_view tutorialId, int buyingStep) {
  if (!FollowTutorial(game, tutorialId, {}, buyingStep)) return false;
  game.Run(1);
  // The hand must be showing by now, as value() throws without a spot.
  game.TapAt(HandSpot().value());
  // The purchase counts as done once the tutorial has moved on: with buying step 3, when the index
  // reaches 4.
  const auto isBought = [buyingStep] { return Core::Instance().tutorialManager->currentTutorialIdx > buyingStep; };
  return AwaitWindow(game, "WConfirmation") && game.Tap("Yes Btn") && game.RunUntil(isBought) &&
         FollowTutorial(game, tutorialId);
}

}  // namespace

// Looked up at each call, since the garden is replaced after every finished attempt. Do not keep
// the reference across FinishAttempt.
GardenSceneController& Garden() { return *Ref(GardenSceneController::Find()); }

LocalData DeliveredTo(const PlayerData& player) {
  return {.lastSpawnedMonstersSlotIds = {player.monstersInGardenIds.begin(), player.monstersInGardenIds.end()}};
}

// Side -1 gives a quarter of the width, 0.5 - 0.25, and side 1 gives three quarters.
Vec2 SteeringHalf(int side) { return Screen::size * Vec2(0.5F + 0.25F * static_cast<float>(side), 0.55F); }

// Two clocks are at work: the result is in game time, while the deadline runs on unscaled time, so
// slowed game time cannot put it off. `act` must step the game, or neither the state nor the clock
// would move. An attempt that is already decided returns 0 without a call.
double PlayOutAttempt(const std::function<void()>& act) {
  constexpr double kPatienceSeconds = 180;
  const double start = Time::Now();
  const double deadline = Time::Now(TimeBase::Unscaled) + kPatienceSeconds;
  while (Garden().gameState != GardenGameState::Succeed && Garden().gameState != GardenGameState::Failed) {
    if (Time::Now(TimeBase::Unscaled) > deadline) {
      ADD_FAILURE() << "The attempt did not end";
      break;
    }
    act();
  }
  return Time::Now() - start;
}

bool AwaitGarden(GameDriver& game) {
  // The controller may be missing while scenes change, so it is tested before its state is read.
  // Idle alone is not enough, as the monsters may still be on their way.
  const auto isReady = [] {
    const GardenSceneController* const garden = GardenSceneController::Find();
    return garden && !Core::Instance().isLoadingScene && garden->gameState == GardenGameState::Idle &&
           !garden->IsPending("Delivery");
  };
  if (game.RunUntil(isReady, 40)) return true;
  ADD_FAILURE() << "The garden did not become ready";
  return false;
}

bool BootIntoGarden(GameDriver& game) {
  // The boot may already end in the garden, and then nothing is loaded again.
  return game.Boot() && (Core::IsActiveScene(SceneID::GardenScene) || game.GoTo(SceneID::GardenScene)) &&
         AwaitGarden(game);
}

bool StartAttempt(GameDriver& game) {
  return BootIntoGarden(game) && game.Tap(kClawButton) &&
         game.RunUntil([] { return Garden().gameState == GardenGameState::Started; });
}

void SwipeStage(GameDriver& game, bool deeper) {
  // The finger passes through the middle of the screen, 150 to either side of it, so it travels
  // 300 in all.
  const Vec2 travel{0, deeper ? 150 : -150};
  game.Swipe(Screen::size / 2.F - travel, Screen::size / 2.F + travel);
  game.Run(0.7F);
}

bool TakeNormalClawWhenOut(GameDriver& game) {
  constexpr std::array kClaws = {ItemsSubType::Gold, ItemsSubType::SuperClaw, ItemsSubType::UltraClaw,
                                 ItemsSubType::MasterClaw};
  constexpr std::array kEntries = {"Normal Claw Panel", "Super Claw Panel", "Ultra Claw Panel", "Master Claw Panel"};
  // The index selects from both tables above, so their order must match the stored claw numbers.
  // Number 0 is the normal claw, which needs no replacement whatever its stock.
  const auto chosen = static_cast<size_t>(LocalSaveManager::localData.lastClawUsed);
  if (chosen == 0 || Core::Instance().itemsManager->HasAmount(kClaws.at(chosen), 1)) return true;
  if (!game.Tap(kEntries.at(chosen))) return false;
  game.Run(0.8F);
  if (!game.Tap(kEntries[0])) return false;
  game.Run(0.5F);
  // Reads the choice back, because a tap that lands does not prove that the claw was changed.
  return LocalSaveManager::localData.lastClawUsed == 0;
}

bool GrabThinAir(GameDriver& game) {
  const auto press = [&game](float after) {
    game.Run(after);
    return game.Tap(kClawButton);
  };
  const auto reach = [&game](GardenGameState state) {
    return game.RunUntil([=] { return Garden().gameState == state; });
  };
  // The same button does three things in turn: it starts the attempt, drops the claw and, 1.1
  // seconds later, closes it while it is still in the open.
  return press(0) && reach(GardenGameState::Started) && press(0) && press(1.1F) && reach(GardenGameState::Failed);
}

bool FinishAttempt(GameDriver& game) {
  const Core& core = Core::Instance();
  // This reference becomes empty when that garden is destroyed, which is how the wait below knows
  // that the old scene has gone.
  const Ref<GardenSceneController> garden = Garden();
  if (!AwaitWindow(game, garden->gameState == GardenGameState::Succeed ? "WMonsterCaught" : "WInfo")) return false;
  // One attempt may bring several level-ups, and one that is due may not have its window yet, so
  // both are asked in a loop.
  while (core.experienceManager->IsLevelUpDue() || core.experienceManager->IsWLevelUpActive()) {
    if (!DismissLevelUp(game)) return false;
  }
  return game.Tap("OK Button") && game.RunUntil([garden] { return !garden; }) && AwaitGarden(game);
}

bool PlayFirstCatches(GameDriver& game) {
  return AwaitGarden(game) && FollowTutorial(game, "intro") && PlayCatchLesson(game, "drone_control") &&
         PlayCatchLesson(game, "monster_power") && PlayCatchLesson(game, "catch_batteries");
}

bool PlayCatchLesson(GameDriver& game, std::string_view tutorialId) {
  // The first two lessons go on during their attempts, where the bot follows them.
  return CatchWithLesson(game, tutorialId, tutorialId == "catch_batteries" ? -1 : 0);
}

bool PlayRespawnTutorial(GameDriver& game) {
  return FollowTutorial(game, "respawn_monsters") && FollowTutorial(game, "prize_machine", {}, 1);
}

// In both shop tutorials the gift is bought at step 3, counted from 0.
bool PlayFreeFeathersTutorial(GameDriver& game) { return FollowShopTutorial(game, "free_feathers", 3); }

bool PlayFreeClawsTutorial(GameDriver& game) { return FollowShopTutorial(game, "free_claws", 3); }

bool PlayUpgradesTutorial(GameDriver& game) { return FollowTutorial(game, "upgrades"); }

}  // namespace yumblet
