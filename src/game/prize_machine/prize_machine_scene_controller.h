#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Runs the prize machine's scene.
class PrizeMachineSceneController : public Component {
 public:
  static inline int sessionGotIntoAdHoleCount = 0;
};

}  // namespace yumblet
