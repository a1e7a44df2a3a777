/*
 * Turns the finger's screen pixels into world units through the inverse of the main camera's
 * transform, or through a default Transform without a camera.
 */
#include "engine/input/finger.h"

#include "engine/render/camera.h"

namespace yumblet {
namespace {

Transform ScreenToWorld() {
  const Camera* const camera = Camera::Main();
  return camera ? camera->WorldToScreenTransform().Inverse() : Transform();
}

}  // namespace

Vec2 Finger::WorldPosition() const { return ScreenToWorld() * screenPosition; }

Vec2 Finger::WorldDelta() const { return ScreenToWorld().Direction(screenDelta); }

}  // namespace yumblet
