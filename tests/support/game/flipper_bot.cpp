#include "support/game/flipper_bot.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/prize_machine/table/ball_flipper_controller.h"
#include "game/prize_machine/table/prize_ball_controller.h"

namespace yumblet {
namespace {

// Seen from the hinge along the blade. A shot from the very tip lobs the ball at the jackpot; an earlier one
// overshoots.
constexpr Rect kSweetSpot{{1.04F, 0}, {1.25F, 0.36F}};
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
