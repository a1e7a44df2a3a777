#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/core.h"

namespace yumblet {

// At home the stone is as heavy as it looks. In the garden no claw could lift that.
class Mon18Behaviour : public Component {
 private:
  void Awake() override {
    if (!Core::IsActiveScene(SceneID::HomeScene)) return;
    Rigidbody& body = *GetNode().Get<Rigidbody>();
    body.gravityScale = 2;
    body.mass = 100;
  }
};

}  // namespace yumblet
