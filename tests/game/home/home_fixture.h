#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/home/home_scene_controller.h"
#include "game/monsters/monster.h"
#include "game/services/ads_manager.h"
#include "game/ui/window_manager.h"
#include "support/game/home_steps.h"

namespace yumblet {

// A veteran whose monsters, at home and elsewhere, are all of level 1, so that each has one thing to produce.
inline PlayerData PlayerWithHome(std::vector<int> lineUp) {
  PlayerData player = VeteranPlayer();
  std::fill_n(player.monsters.begin(), 5, MonsterPlayerData{.lvl = 1, .exp = 1});
  for (const int monster : lineUp) {
    if (monster >= 0) player.monsters.at(static_cast<size_t>(monster)) = {.lvl = 1, .exp = 1};
  }
  player.monstersInHome = std::move(lineUp);
  return player;
}

// A player who has come as far as the first sight of the home.
inline PlayerData PlayerNewToHome() {
  PlayerData player = PlayerWithHome({-1, -1, -1, -1, -1});
  player.monsters[3] = player.monsters[4] = {};
  std::erase_if(player.cooldowns, [](const CooldownData& cooldown) { return cooldown.id == CooldownID::Feed; });
  return player;
}

inline bool Arrive(GameDriver& game) { return game.Boot() && game.WaitUntilAtRest(); }

inline bool OpenCollection(GameDriver& game) { return game.Tap("Monsters Button") && AwaitWindow(game, "WMonsters"); }

inline bool CloseCollection(GameDriver& game) {
  return game.Tap("WMonsters/Close Button") && AwaitNoWindow(game) && game.WaitUntilAtRest();
}

inline bool OpenDetails(GameDriver& game, int monster) {
  const std::string card = fmt::format("Monster Slot {}", monster);
  return game.ScrollTo(card) && game.Tap(card) && (!Monster::IsCaught(monster) || game.Tap("Floating Button 2")) &&
         AwaitWindow(game, "WMonstersInfo");
}

inline bool WatchVideoToItsEnd(GameDriver& game) {
  const AdsManager& ads = *Core::Instance().adsManager;
  return game.RunUntil([&ads] { return ads.isShowingAd; }, 2) && game.RunUntil([&ads] { return !ads.isShowingAd; }) &&
         game.WaitUntilAtRest();
}

// The monster of each slot, as the scene has them.
inline std::vector<int> LivingLineUp() {
  std::vector<int> living;
  for (const Ref<Monster> monster : HomeSceneController::Find()->monsters) {
    living.push_back(monster ? static_cast<int>(monster->id) : kNoMonster);
  }
  return living;
}

inline Vec2 OnScreen(const Node& node) { return Camera::Main()->WorldToScreen(node.WorldPosition()); }

}  // namespace yumblet
