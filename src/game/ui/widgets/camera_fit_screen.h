#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Sizes the Camera on its node so that all of the reference shape stays in view: a narrower screen shows more height,
// and a wider one more width. It follows when the screen changes its shape.
class CameraFitScreen : public Component {
 public:
  // Applies `unitsSize` to the camera.
  void ComputeResolution();

  // The height of the reference shape, in world units, and its width over its height.
  float unitsSize = 12.8F;
  float targetAspect = 0.5625F;

 private:
  void Awake() override { ComputeResolution(); }
  void Update() override;

  float Stretch() const;

  float appliedStretch_ = 1;
};

}  // namespace yumblet
