#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Destroys its node some seconds of game time after its first frame.
class AutoSelfDestroy : public Component {
 public:
  explicit AutoSelfDestroy(float seconds) : timer(seconds) {}

  float timer;

 private:
  void Start() override {
    Invoke(Seconds(timer), [this] { GetNode().Destroy(); });
  }
};

}  // namespace yumblet
