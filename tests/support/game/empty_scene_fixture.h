#pragma once

#include <gmock/gmock.h>

#include "support/game/empty_scenes.h"
#include "support/game/game_driver.h"

namespace yumblet {

// The game, booted into an empty scene and at rest.
class EmptySceneFixture : public testing::Test {
 protected:
  explicit EmptySceneFixture(const GameDriverOptions& options = {.player = VeteranPlayer()}) : game(options) {
    UseEmptyScenes();
  }

  void SetUp() override { ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest()); }

  GameDriver game;
  Core& core = Core::Instance();
  PlayerData& player = SaveManager::playerData;
};

}  // namespace yumblet
