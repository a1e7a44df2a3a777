#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Writes the frames a second into its node's text, twice a second.
class FpsCounter : public Component {
 private:
  void Update() override;

  int frames_ = 0;
  float seconds_ = 0;
};

}  // namespace yumblet
