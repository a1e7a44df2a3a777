/*
 * Remembers the camera enabled last, and derives the view and its pixel mapping from the node.
 */
#include "engine/render/camera.h"

#include "engine/screen.h"

namespace yumblet {
namespace {

Ref<Camera> mainCamera;

}  // namespace

Camera* Camera::Main() { return mainCamera && mainCamera->IsRunning() ? mainCamera.Get() : nullptr; }

void Camera::OnEnable() { mainCamera = this; }

Rect Camera::View() const {
  return Rect::Around(GetNode().WorldPosition(), Vec2(Screen::Aspect(), 1) * orthographicSize * 2.F);
}

Transform Camera::WorldToScreenTransform() const {
  const float pixelsPerUnit = Screen::size.y / (orthographicSize * 2);
  // The view's min corner lands on pixel (0, 0); 1280 pixels at size 6.4 give 100 per unit.
  return Transform::From(-View().min * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace yumblet
