/*
 * The common ground of the garden tests: a fixture that holds the starting data of player and
 * device, builds the game from them and offers steps and checks on the running garden. Enter
 * copies `before` and `device` into the driver, so later changes to them no longer reach the game;
 * from then on `player` and `local` give the live data. Helpers that use the driver need Enter, or
 * a driver built by the test, to come first.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/render/camera.h"
#include "game/core/game_settings.h"
#include "game/core/time_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/window_manager.h"
#include "support/game/economy_steps.h"
#include "support/game/garden_steps.h"
#include "support/game/journals.h"

namespace yumblet {

// A test changes `before` and `device` as it needs them, and then enters a garden.
class GardenTest : public testing::Test {
 protected:
  static constexpr const char* kNeighbour = "neighbour";

  // Keeps unrelated offers quiet: with a neighbour there is no call to invite friends, and with
  // the tooltip marked as shown there is no upgrade hint. The count has to agree with the map.
  GardenTest() {
    GameSettings::showDebugPanel = false;
    before.neighbours[kNeighbour] = true;
    before.neighborsCount = 1;
    device.upgradesTooltipShown = true;
  }

  bool Enter(GameDriverOptions options = {}) {
    // Player and local data given by the caller are overwritten here; other options, such as the
    // screen or the start time, are kept.
    options.player = before;
    options.local = device;
    game.emplace(options);
    // Switched on before booting, so that events from the boot onwards are sent and can be
    // checked.
    Core::Instance().analyticsManager->isSending = true;
    return BootIntoGarden(*game);
  }

  // A short cut past the neighbours window, from the own garden.
  bool Visit(const std::string& ownerId, const PlayerData& owner = VeteranPlayer()) {
    // The owner has to exist in the cloud before the garden is asked for, and the static fields
    // have to be set by hand because no window fills them here.
    game->AddPlayer(ownerId, owner);
    GardenSceneController::visitedPlayerName = "Marigold";
    GardenSceneController::visitedPlayerLevel = owner.playerLevel;
    GardenSceneController::visitedPlayerTotalExp = owner.totalExp;
    Core::Instance().firebaseManager->VisitGarden(ownerId);
    return AwaitGarden(*game);
  }

  // Enters the catches of the first slots into the device's log.
  void MarkCaught(int slots) {
    // Writes to `device`, so it works only before Enter. Slots are logged from 1: index 0 becomes
    // slot 1. The count must not exceed the monsters in `before`.
    for (int slot = 0; slot < slots; ++slot) {
      device.gardenLogs.push_back(
          {"me", true, before.monstersInGarden[slot], before.monstersInGardenIds[slot], slot + 1});
    }
  }

  // The neighbour catches the monster of a slot of the own garden.
  void LogNeighboursCatch(int slot) {
    // The server time in the key tells entries apart, so two catches logged at the same tick would
    // share a path.
    game->WriteCloud(fmt::format("player_public_write/{}/gardenLog/L{}", game->UserId(),
                                 Core::Instance().timeManager->serverTime.ticks),
                     {{"rodozaz", kNeighbour},
                      {"claimed", false},
                      {"monsterId", player.monstersInGarden[slot]},
                      {"slotId", player.monstersInGardenIds[slot]}});
  }

  // Updates neither succeed nor fail while held, which lets a test look at the state between a
  // request and its answer.
  void HoldSaves() {
    game->faults.Add({.fault = cloud::Fault::Hang, .when = cloud::Calls(cloud::RequestKind::Update)});
  }
  void ReleaseSaves() {
    // The rule is removed first, so that updates started by the released ones do not hang again.
    // This also clears other faults a test has added.
    game->faults.Clear();
    game->faults.Release();
  }

  void ExpectAllSaved() {
    // Saves may still be on their way, so the comparison of memory, cloud and local file has to
    // wait for rest.
    ASSERT_TRUE(game->WaitUntilAtRest());
    game->ExpectMemoryEqualsCloud();
    EXPECT_TRUE(SaveManager::LoadGame() == player) << "The local file is behind";
  }

  static bool IsAnyWindowOpen() { return Core::Instance().windowManager->currentActiveWindow() != nullptr; }
  static float CameraHeight() { return Camera::Main()->GetNode().position.y; }
  static int MonstersPlaced() {
    return static_cast<int>(
        std::ranges::count_if(Garden().monstersGOs, [](Ref<Node> node) { return node != nullptr; }));
  }

  // Must stay declared above `device`, whose initial value is made from it.
  PlayerData before = VeteranPlayer();
  LocalData device = DeliveredTo(before);
  // Empty until a test has finished its changes; building the driver takes them over.
  std::optional<GameDriver> game;
  // Refers to static data, so it stays valid when the driver is built anew.
  PlayerData& player = SaveManager::playerData;
  LocalData& local = LocalSaveManager::localData;
};

template <class Case>
class GardenCases : public GardenTest, public testing::WithParamInterface<Case> {};

// Works for any case type with a `name`, which becomes the suffix of the test's name.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace yumblet
