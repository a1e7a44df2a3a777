#pragma once

#include <string>

#include "engine/scene/component.h"

namespace yumblet {

// Runs the garden scene, from the node tagged "GameController".
class GardenSceneController : public Component {
 public:
  void RefreshClawTriggerButton() {}
  void CreatePowdersParticle() {}
  void Respawn(bool /*paidRespawn*/, int /*usePredefinedSet*/ = -1) {}

  // The garden that is shown.
  static inline bool isVisiting = false;
  static inline bool isInactive = false;
  static inline std::string visitedPlayerId;
  static inline std::string visitedPlayerName;
  static inline int visitedPlayerLevel = 0;
  static inline int visitedPlayerTotalExp = 0;
  static inline std::string visitedPlayerFbId;
  static inline int activePowder = 0;
  static inline int activePowderCount = 0;

  static inline bool isFirstMonstersJustGenerated = false;
  static inline int sessionConsecutiveFailCount = 0;
};

}  // namespace yumblet
