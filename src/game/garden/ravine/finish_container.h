#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// The flying tub that takes a catch away. It is made just under the finish line.
class FinishContainer : public Component {
 public:
  // Comes in from the left, and is at that x a second later.
  void FlyIn(float posX);
  // Speeds away to the right with whatever has fallen into it.
  void FlyOff() { isLeaving_ = true; }

 private:
  void FixedUpdate() override;

  bool isLeaving_ = false;
};

void BuildFinishContainer(Node& root);

}  // namespace yumblet
