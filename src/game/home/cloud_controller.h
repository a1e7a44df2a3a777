#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Drifts the cloud on its node across the home's sky, and starts it afresh on the left when it has crossed.
class CloudController : public Component {
 private:
  void Start() override;
  void Update() override;

  void Reset(float x);

  // In world units a second.
  float speed_ = 0;
};

}  // namespace yumblet
