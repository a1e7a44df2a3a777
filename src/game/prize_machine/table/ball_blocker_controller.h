#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace yumblet {

// The gate of the launch lane. It shuts behind a launched ball, which so cannot fall back in.
class BallBlockerController : public Component, public ContactListener {
 public:
  // The picture is open as it stands, and shut at a rotation of zero.
  explicit BallBlockerController(Node& picture) : blockerVisual_(picture), initialRot_(picture.rotation) {}

  // Opens the gate.
  void Reset() { Swing(true); }

 private:
  void OnTriggerExit(Collider& /*other*/) override { Swing(false); }
  void Swing(bool open);

  Ref<Node> blockerVisual_;
  float initialRot_;
};

}  // namespace yumblet
