#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Lets the SpriteRenderer on its node fall from 7 units above its parent to 7 below, again and again, fading in and
// out.
class WaterfallEffectController : public Component {
 public:
  // In units a frame.
  float speed = 0.045F;

 private:
  void Update() override;
};

}  // namespace yumblet
