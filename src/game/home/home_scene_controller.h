#pragma once

#include <string>

#include "engine/scene/component.h"

namespace yumblet {

// Runs the home scene.
class HomeSceneController : public Component {
 public:
  // The home that is shown.
  static inline bool isVisiting = false;
  static inline std::string visitedPlayerId;
  static inline std::string visitedPlayerName;
  static inline int visitedPlayerLevel = 0;
  static inline int visitedPlayerTotalExp = 0;
  static inline std::string visitedPlayerFbId;

  static inline bool promoPopUpShown = false;
  static inline bool connectFBPopUpShown = false;
};

}  // namespace yumblet
