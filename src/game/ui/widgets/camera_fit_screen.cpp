#include "game/ui/widgets/camera_fit_screen.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/screen.h"

namespace yumblet {

void CameraFitScreen::ComputeResolution() {
  appliedStretch_ = Stretch();
  GetNode().Get<Camera>()->orthographicSize = unitsSize / 2 * appliedStretch_;
}

// A change of shape scales the view as it is, so that it does not undo a zoom that was set on the camera itself.
void CameraFitScreen::Update() {
  const float stretch = Stretch();
  if (stretch == appliedStretch_) return;
  GetNode().Get<Camera>()->orthographicSize *= stretch / std::exchange(appliedStretch_, stretch);
}

// How much more height the screen shows than the reference shape has.
float CameraFitScreen::Stretch() const { return std::max(targetAspect / Screen::Aspect(), 1.F); }

}  // namespace yumblet
