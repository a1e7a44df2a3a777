#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/constants.h"
#include "game/player/monster_player_data.h"

namespace yumblet {

class Text;

// Runs the home, the player's own or a visited one. Its node is tagged "GameController".
class HomeSceneController : public Component {
 public:
  // Whoever starts a visit fills these before the scene loads. In the own home they mean nothing.
  static inline bool isVisiting = false;
  static inline std::string visitedPlayerId;
  static inline std::string visitedPlayerName;
  static inline int visitedPlayerLevel = 0;
  static inline int visitedPlayerTotalExp = 0;
  static inline std::string visitedPlayerFbId;
  // The owner's slots, each a monster's index or kNoMonster, and their progress by MonsterID.
  static inline std::vector<int> monstersInHome;
  static inline std::vector<MonsterPlayerData> visitedHomeMonstersLevel;

  static inline bool promoPopUpShown = false;
  // The connect window is offered at the first check of the process, or never.
  static inline bool connectFBPopUpShown = false;

  // The label, in the world, that a touched monster shows above itself. While its node is active the view stays put.
  Ref<Text> monsterInfoText;
};

}  // namespace yumblet
