#pragma once

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "game/core/core.h"
#include "game/player/save_manager.h"
#include "game/prize_machine/table/launch_spring.h"
#include "game/prize_machine/table/prize_ball_controller.h"
#include "game/prize_machine/table/prize_table.h"
#include "game/ui/window_manager.h"
#include "support/engine/sound_spy.h"
#include "support/game/players.h"
#include "support/game/prize_machine_player.h"

namespace yumblet {

using SaveManager::playerData;
using enum PrizeMachineGameState;

// A seasoned player with gold under the first hole, a catch battery under the second and a super claw as the jackpot.
inline PlayerData PlayerWith(int batteries, bool isRefillReady = false) {
  PlayerData player = VeteranPlayer();
  player.prizeTokens = batteries;
  if (!isRefillReady) player.cooldowns.at(1).startDate = EngineDriverOptions().start;
  return player;
}

// A player whom the garden has just sent here for the first time.
inline PlayerData FirstTimeVisitor() {
  PlayerData player = NewPlayer();
  player.playerLevel = 2;
  player.totalExp = 3;
  player.cooldowns = {{CooldownID::MonsterAutoRespawn, EngineDriverOptions().start.Date(), DAILY_COOLDOWN}};
  const PlayerData veteran = VeteranPlayer();
  player.monstersInGarden = player.monstersInGardenNext = veteran.monstersInGarden;
  player.monstersInGardenIds = veteran.monstersInGardenIds;
  player.monstersInGardenNextIds = veteran.monstersInGardenNextIds;
  return player;
}

inline bool EnterPrizeMachine(GameDriver& game) {
  return game.Boot() && game.GoTo(SceneID::PrizeMachineScene) && WaitForPrizeMachine(game, Idle);
}

inline std::string TopWindow() {
  const Node* const window = Core::Instance().windowManager->currentActiveWindow();
  return window ? window->name : "";
}

inline bool WaitForWindow(GameDriver& game, std::string_view key) {
  const bool isOnTop = game.RunUntil([key] { return TopWindow() == key; });
  game.Run(0.5F);
  return isOnTop;
}

// Puts a ball in play just above that hole, for the tests that are about what follows and not about getting there.
inline void DropOver(PrizeBallController& ball, int hole) {
  ball.GetNode().SetWorldPosition(PrizeTable::Places("hole").at(hole) + Vec2(0, 1.1F));
  ball.rb->SetVelocity({0, -2});
  ball.rb->SetAngularVelocity(0);
}

inline void LaunchOver(GameDriver& game, int hole) {
  game.Tap("Launch Button");
  game.Run(1.2F);
  DropOver(*PrizeMachine().launchSpring->ball, hole);
}

inline int AdHole() { return PrizeMachine().adIcons.at(PrizeMachineSceneController::adIconSlotIdx).holeIdx; }

}  // namespace yumblet
