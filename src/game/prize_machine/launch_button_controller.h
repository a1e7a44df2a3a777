#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Image;
class PrizeMachineSceneController;
class Text;

// The console's two buttons. The launch button acts as the finger comes down, so that the power bar can be timed.
// Holding it for a second, or the auto button, launches ball after ball.
class LaunchButtonController : public Component {
 public:
  // Launches the waiting ball, or offers a way to more batteries. During play it ends auto mode.
  void PressButton(bool fromAuto);
  // A release that is not automatic ends auto mode.
  void ReleaseButton(bool isAutoRelease);
  void ToggleAuto();

  bool isAuto = false;

  Ref<PrizeMachineSceneController> sceneController;
  Ref<Image> launchButtonImage;
  Ref<Image> autoButtonImage;
  Ref<Text> autoBtnText;

 private:
  void Awake() override;
  bool IsIdle() const;
  void ShowLaunchPressed(bool isPressed) const;
  void ShowAutoMode();

  bool isFingerHolding_ = false;
};

}  // namespace yumblet
