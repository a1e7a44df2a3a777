#pragma once

#include "engine/physics/collider.h"

namespace yumblet {

// Throws the claw back from whatever its propeller hits.
class ClawPropellerController : public Component, public ContactListener {
 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace yumblet
