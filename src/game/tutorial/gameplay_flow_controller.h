#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// The how-to-play picture, which any tap dismisses once it has been seen for a moment.
class GameplayFlowController : public Component {
 public:
  Action onDismiss;

 private:
  void Awake() override;
  void OnFingerTap();

  bool blockFingerTap_ = true;
};

}  // namespace yumblet
