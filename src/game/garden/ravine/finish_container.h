#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace yumblet {
class Rigidbody;
}

namespace yumblet {

// The flying tub that takes a catch away. It is made just under the finish line.
class FinishContainer : public Component {
 public:
  // Comes in from the left, and is at that x a second later.
  void FlyIn(float posX);
  // Speeds away to the right with the catch that has fallen into it. The catch rides along rather than lying loose,
  // so that the ravine's side, which the tub passes through, cannot scrape it off into the depths.
  void FlyOff(Ref<Rigidbody> load);

 private:
  void FixedUpdate() override;

  bool isLeaving_ = false;
  Ref<Rigidbody> load_;
};

void BuildFinishContainer(Node& root);

}  // namespace yumblet
