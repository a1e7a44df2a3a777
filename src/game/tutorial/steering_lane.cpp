#include "game/tutorial/steering_lane.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/garden/claw/claw_controller.h"

namespace yumblet {

std::optional<Rect> SteeringLaneOnScreen() {
  const Camera* const camera = Camera::Main();
  const std::vector<ClawController*> claws = Scenes::FindAllOfType<ClawController>();
  if (!camera || claws.empty() || !claws.front()->holderRB) return std::nullopt;
  // The camera follows the claw a little late, so the claw bobs in its lane as it sinks and stops.
  constexpr float kBob = 0.4F;
  const Rect flown = claws.front()->Bounds();
  const Rect drone = camera->WorldToScreenTransform().Bounds({flown.min - Vec2(0, kBob), flown.max + Vec2(0, kBob)});
  return Rect{{0, drone.min.y}, {Screen::size.x, drone.max.y}};
}

}  // namespace yumblet
