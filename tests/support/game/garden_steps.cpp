#include "support/game/garden_steps.h"

#include <gtest/gtest.h>

#include "engine/screen.h"

namespace yumblet {

GardenSceneController& Garden() { return *Ref(GardenSceneController::Find()); }

LocalData DeliveredTo(const PlayerData& player) {
  return {.lastSpawnedMonstersSlotIds = {player.monstersInGardenIds.begin(), player.monstersInGardenIds.end()}};
}

bool AwaitGarden(GameDriver& game) {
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
  return game.Boot() && (Core::IsActiveScene(SceneID::GardenScene) || game.GoTo(SceneID::GardenScene)) &&
         AwaitGarden(game);
}

void SwipeStage(GameDriver& game, bool deeper) {
  const Vec2 travel{0, deeper ? 150 : -150};
  game.Swipe(Screen::size / 2.F - travel, Screen::size / 2.F + travel);
  game.Run(0.7F);
}

}  // namespace yumblet
