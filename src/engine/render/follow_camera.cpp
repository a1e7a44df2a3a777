/*
 * Trails nodes with virtual views and blends the real camera towards the best one. Each LateUpdate
 * picks a view, restarts the blend from wherever the camera is if the choice changed, and advances
 * only the chosen view.
 */
#include "engine/render/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/screen.h"
#include "engine/tween/ease.h"

namespace yumblet {
namespace {

// Independent of the frame rate: with damping 1, a frame of 0.5 seconds makes up 0.9, and two of
// them leave 0.01, just as one full second does.
float FractionMadeUp(float damping) { return damping > 0 ? 1 - std::pow(0.01F, Time::Delta() / damping) : 1; }

Vec2 Confine(Vec2 center, Vec2 halfView, const Rect& area) {
  // An area 10 wide with a half view of 6 would give -1; the floor of 0 pins the view to the
  // middle.
  const Vec2 play = glm::max(area.Size() / 2.F - halfView, Vec2(0));
  return glm::clamp(center, area.Center() - play, area.Center() + play);
}

}  // namespace

Vec2 FollowCamera::Advance() {
  Vec2 center = GetNode().WorldPosition();
  if (follow) {
    // The first frame after enabling jumps straight to the target.
    const bool hadArrived = std::exchange(hasArrived_, true);
    const Vec2 fraction = hadArrived ? Vec2(FractionMadeUp(damping.x), FractionMadeUp(damping.y)) : Vec2(1);
    center = glm::mix(center, follow->WorldPosition() + offset, fraction);
  }
  if (confiner) center = Confine(center, Vec2(Screen::Aspect(), 1) * orthographicSize, *confiner);
  GetNode().SetWorldPosition(center);
  return center;
}

FollowCamera* CameraDirector::Best() const {
  FollowCamera* best = nullptr;
  for (const Ref<FollowCamera> camera : cameras) {
    if (camera && camera->IsRunning() && (!best || camera->priority >= best->priority)) best = camera.Get();
  }
  return best;
}

void CameraDirector::LateUpdate() {
  Node& node = GetNode();
  Camera& camera = *node.Get<Camera>();
  if (FollowCamera* const best = Best(); live_ != best) {
    live_ = best;
    blendFromPosition_ = node.WorldPosition();
    blendFromSize_ = camera.orthographicSize;
    blendElapsed_ = 0;
  }
  if (!live_) return;

  blendElapsed_ += Time::Delta(blendTime);
  // A blendSeconds of 0 gives 1 without dividing.
  const float blend = blendElapsed_ < blendSeconds ? Evaluate(Ease::InOutSine, blendElapsed_ / blendSeconds) : 1;
  node.SetWorldPosition(glm::mix(blendFromPosition_, live_->Advance(), blend));
  camera.orthographicSize = std::lerp(blendFromSize_, live_->orthographicSize, blend);
}

}  // namespace yumblet
