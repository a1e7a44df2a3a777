#pragma once

#include "engine/scene/component.h"
#include "platform/kit/piece.h"

namespace yumblet {

class Image;
struct Finger;

// Steers the claw while a finger rests on "Left Button" or "Right Button".
class ClawControlPanelController : public Component {
 public:
  Ref<Image> leftBtnImg;
  Ref<Image> rightBtnImg;

 private:
  void Awake() override;

  void OnFingerSet(const Finger& finger);
  void ShowPressed(const Image* pressed) const;
};

// The two buttons, hidden at first. Put the piece at the middle of the catch button: they stand to either side of it.
kit::Piece SteeringButtons();

}  // namespace yumblet
