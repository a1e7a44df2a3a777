#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Stretches its node, a child of a screen canvas, over the part of the screen that no notch or system bar covers.
class SafeAreaPanel : public Component {
 public:
  // Applies the safe area even when it has not changed.
  void ForceUpdateSafeArea();

 private:
  void Awake() override { Update(); }
  void Update() override;

  Rect lastSafeArea_;
};

}  // namespace yumblet
