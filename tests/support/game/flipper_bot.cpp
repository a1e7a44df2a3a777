#include "support/game/flipper_bot.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/prize_machine/table/ball_flipper_controller.h"
#include "game/prize_machine/table/prize_ball_controller.h"

namespace yumblet {
namespace {

// Where the ball is worth hitting, as seen from a resting flipper's hinge along its blade.
constexpr Rect kSweetSpot{{0.45F, 0}, {1.15F, 0.45F}};
constexpr float kLookAheadSeconds = 0.04F;

}  // namespace

void TimeTheFlippers() {
  Rigidbody& ball = *Scenes::FindOfType<PrizeBallController>()->rb;
  const Vec2 soonAt = ball.Position() + ball.Velocity() * kLookAheadSeconds;
  for (const BallFlipperController* flipper : Scenes::FindAllOfType<BallFlipperController>()) {
    if (!flipper->IsReady() || !kSweetSpot.Contains(flipper->GetNode().WorldTransform().Inverse() * soonAt)) continue;
    const Vec2 spot = Screen::size * Vec2(flipper->isLeft ? 0.3F : 0.7F, 0.4F);
    Input::FeedFingerDown(spot);
    Input::FeedFingerUp(spot);
  }
}

}  // namespace yumblet
