#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// The how-to-play picture, which any tap or the back key dismisses once it has been seen for a moment. It lies over
// the windows, so the back key is its own while it shows.
class GameplayFlowController : public Component {
 public:
  Action onDismiss;

 private:
  void Awake() override;
  void OnFingerTap();

  bool blockFingerTap_ = true;
  Subscription backKey_;
};

}  // namespace yumblet
