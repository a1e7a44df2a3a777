#pragma once

#include "engine/scene/component.h"

namespace yumblet {

struct Finger;

// Lets a finger drag the Camera on its node sideways over the home, and lets it glide on after the release.
class HomeView : public Component {
 public:
  // The far layer, which moves a tenth as far as the view.
  Ref<Node> mountainTr;
  // While this is active a monster is being held, and the view stays put.
  Ref<Node> monsterLabel;

 private:
  void Awake() override;
  void Update() override;

  bool IsMeantForView(const Finger& finger) const;
  void MoveBy(float step);

  bool scrollTranslating_ = false;
  // The last step of the drag or the glide, in world units a frame.
  float scrollDelta_ = 0;
};

}  // namespace yumblet
