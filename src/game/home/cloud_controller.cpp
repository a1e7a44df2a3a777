#include "game/home/cloud_controller.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/render/sprite_renderer.h"

namespace yumblet {
namespace {

constexpr Rect kSky{{-10, 4.3F}, {10, 5.2F}};
// A cloud covers one step in a time that it draws between these two.
constexpr float kStep = 0.01F;
constexpr float kFastestStepSeconds = 0.05F;
constexpr float kSlowestStepSeconds = 0.25F;
// The ends of the sky can be in view, so a cloud forms and dissolves over this distance.
constexpr float kFadeDistance = 1;

}  // namespace

void CloudController::Start() { Reset(Random().Range(kSky.min.x, kSky.max.x)); }

void CloudController::Reset(float x) {
  Node& node = GetNode();
  node.position = {x, Random().Range(kSky.min.y, kSky.max.y)};
  speed_ = kStep / Random().Range(kFastestStepSeconds, kSlowestStepSeconds);
  node.scale = Vec2(Random().Range(0.5F, 1.F));
  node.Get<SpriteRenderer>()->flipX = Random().Value() > 0.5F;
}

void CloudController::Update() {
  Node& node = GetNode();
  node.position.x += speed_ * Time::Delta();
  if (node.position.x > kSky.max.x) Reset(kSky.min.x);
  node.Get<SpriteRenderer>()->color.a = std::min((kSky.max.x - std::abs(node.position.x)) / kFadeDistance, 1.F);
}

}  // namespace yumblet
