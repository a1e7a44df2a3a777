#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Tells the parent's layout how to treat this node.
class LayoutElement : public Component {
 public:
  static constexpr Role kRole = Role::LayoutElement;

  LayoutElement() : Component(kRole) {}

  // The node takes no room and keeps its own placement.
  bool ignoreLayout = false;
  // Above 0, its length along a stack is this share of what the other children leave. In a stack that fits itself to
  // its content in that direction nothing is left, and the node keeps its own length.
  float flex = 0;
};

}  // namespace yumblet
