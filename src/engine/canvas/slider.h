#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/widget.h"

namespace yumblet {

// A value from 0 at the node's left edge to 1 at its right. One that is not `interactable` is a progress bar, which
// touches pass through.
class Slider : public Widget {
 public:
  // A change raises `onValueChanged`.
  void SetValue(float newValue);

  bool TakesTouches() const override { return interactable; }

  // Assigning or tweening this tells nobody.
  float value = 0;
  Event<float> onValueChanged;
  // Optional: the image that the value fills, and the node that it moves across that node's parent.
  Ref<Image> fill;
  Ref<Node> handle;

 private:
  void Start() override { ShowValue(); }
  void LateUpdate() override { ShowValue(); }
  bool TakesDrag(Vec2 /*travel*/) const override { return true; }
  void OnDrag(const Finger& finger) override;
  void ShowValue();
};

}  // namespace yumblet
