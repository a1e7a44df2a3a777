#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Image;

// The wheel that turns while the player must wait. Its node's image dims the screen and takes every touch; the wheel is
// the child "BG/Spinner".
class BusySpinner : public Component {
 public:
  // Does nothing to a spinner that is turning.
  void Show();
  void FadeOut();
  void HideAtOnce();

 private:
  void Awake() override;
  void StopAnimations();

  Ref<Image> dim_;
  Ref<Node> background_;
  Ref<Node> wheel_;
};

}  // namespace yumblet
