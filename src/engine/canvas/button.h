#pragma once

#include "engine/canvas/widget.h"

namespace yumblet {

// Squashes a little under the finger. That is only drawn: the node's scale stays free for tweens.
class Button : public Widget {
 public:
  float DrawnScale() const override { return drawnScale_; }
  bool IsGreyed() const override { return !interactable && greysWhenLocked; }

  Event<> onClick;
  float pressedScale = 0.93F;
  bool greysWhenLocked = true;

 protected:
  void OnClick() override { onClick(); }

 private:
  void Update() override;
  void OnDisable() override;
  void OnPress(const Finger& finger) override;
  void OnRelease() override { isPressed_ = false; }

  bool isPressed_ = false;
  float drawnScale_ = 1;
};

}  // namespace yumblet
