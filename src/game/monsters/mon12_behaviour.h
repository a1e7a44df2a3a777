#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// The ghost fades out and in again while it is left in peace.
class Mon12Behaviour : public Component {
 private:
  void Awake() override { RestartTimer(); }
  void Update() override;

  void RestartTimer();
  void SetDisappeared(bool disappeared);

  float secondsLeft_ = 0;
  bool disappeared_ = false;
};

}  // namespace yumblet
