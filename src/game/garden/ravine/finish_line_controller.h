#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Stands the finish line's two posts at the edges of the screen, whatever its shape.
class FinishLineController : public Component {
 public:
  Ref<Node> leftLaserBody;
  Ref<Node> rightLaserBody;
  Ref<Node> beam;

 private:
  void Start() override;
};

Node& BuildFinishLine(Node& parent);

}  // namespace yumblet
