#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// What lies below its node is drawn and touched only inside the node's upright rectangle.
class Mask : public Component {
 public:
  static constexpr Role kRole = Role::Mask;

  Mask() : Component(kRole) {}
};

}  // namespace yumblet
