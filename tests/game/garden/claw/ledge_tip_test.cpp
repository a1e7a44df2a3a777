// A claw that the finger steers against the tip of a ledge while it sinks slides down past the rock and on beside the
// ledge to the monster below, as the finger says, instead of hanging on the tip until its time is up. One that is
// steered over a ledge early still comes to rest on the ledge's top.

#include <gmock/gmock.h>

#include "engine/game_time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "support/game/catch_trial.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

constexpr int kBabyEgg = 2;
// A claw that sinks slower than this is resting, and its countdown runs.
constexpr float kSinking = -0.5F;
// Longer than a brush against the rock on the way past it.
constexpr float kHanging = 0.5F;
// The claw sinks at 1.4 units a second in the open: one that slides past a tip on its way down may be a little slower.
constexpr float kSlowestSinking = 1;

ClawController& Claw() { return *Garden().clawController; }

// The top of the rock that hangs over that place, or the garden's top when there is none.
float TopOfLedgeAbove(Vec2 place) {
  constexpr float kStep = 0.05F;
  const auto isRock = [&place](float y) { return Physics::OverlapCircle({place.x, y}, 0, MaskOf(Layers::kCliff)); };
  float y = place.y + 1;
  while (!isRock(y) && y < 0) y += kStep;
  while (isRock(y)) y += kStep;
  return y;
}

struct SteeredIn {
  int slot;
  // How far the claw's lowest point has sunk below the top of the ledge over the monster when the finger holds the
  // monster's side: from beside the tip, down to where the claw's arms reach under it.
  float depth;
};

class AgainstTheTip : public testing::TestWithParam<SteeredIn> {};

TEST_P(AgainstTheTip, TheClawSlidesDownPastItToTheMonster) {
  const auto [slot, depth] = GetParam();
  GameDriver game(CatchTrial::Alone(kBabyEgg, slot));
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = Claw();
  const Vec2 spot = Ravine::spawnSpots.at(slot);
  const float top = TopOfLedgeAbove(spot);
  game.Tap(kClawButton);
  ASSERT_TRUE(game.RunUntil([&] { return claw.Bounds().min.y < top - depth; }));
  game.Press(SteeringHalf(spot.x < 0 ? -1 : 1));

  const float seconds = (top - depth - spot.y) / kSlowestSinking;
  float rest = 0;
  float longestRest = 0;
  bool wasInRock = false;
  const double start = Time::Now();
  while (Time::Now() - start < seconds && claw.Bounds().min.y > spot.y && claw.clawState == ClawState::Dropping) {
    game.Step();
    rest = claw.holderRB->Velocity().y > kSinking ? rest + Time::Delta() : 0;
    longestRest = std::max(longestRest, rest);
    wasInRock = wasInRock || IsAnythingInsideRock();
  }
  const Rect reach = claw.Bounds();
  EXPECT_LT(longestRest, kHanging) << "It hung on the rock";
  EXPECT_LT(reach.min.y, spot.y) << "It has not got down to the monster in " << seconds << " s";
  EXPECT_TRUE(reach.min.x < spot.x && spot.x < reach.max.x) << "It is not over the monster";
  EXPECT_FALSE(wasInRock);
}

std::vector<SteeredIn> EveryLedgeOverAMonster() {
  std::vector<SteeredIn> cases;
  // The first stage's thin ledge, the right ledge above the forest, and the ledges of the second and third stages.
  for (const int slot : {2, 3, 4, 5}) {
    for (const float depth : {0.15F, 0.45F}) cases.push_back({slot, depth});
  }
  // Where the thin ledge's tip comes between the claw's body and an arm that has got under the ledge.
  cases.push_back({2, 0.75F});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ledges, AgainstTheTip, testing::ValuesIn(EveryLedgeOverAMonster()), [](const auto& info) {
  return fmt::format("slot_{}_{}", info.param.slot, static_cast<int>(100 * info.param.depth));
});

TEST(OverALedge, AClawSteeredOnToItsTopRestsThere) {
  GameDriver game(CatchTrial::Alone(kBabyEgg, 2));
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = Claw();
  const float top = TopOfLedgeAbove(Ravine::spawnSpots.at(2));
  game.Tap(kClawButton);
  game.Press(SteeringHalf(-1));
  ASSERT_TRUE(game.RunUntil([&] { return claw.Bounds().min.y < top + 0.2F; }));
  game.Run(2);
  const float restsAt = claw.holderRB->Position().y;
  game.Run(1.5F);
  EXPECT_NEAR(claw.holderRB->Position().y, restsAt, 0.05F) << "It slid off";
  EXPECT_GT(claw.Bounds().min.y, top - 0.3F);
  EXPECT_FALSE(IsAnythingInsideRock());
}

// A burst of frames of the claw steered against the thin ledge over the egg, from just under the ledge's top.
TEST(LedgeTipGallery, SteeredAgainstTheTipEarly) {
  GameDriver game(CatchTrial::Alone(kBabyEgg, 2));
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = Claw();
  const Vec2 spot = Ravine::spawnSpots.at(2);
  const float top = TopOfLedgeAbove(spot);
  game.Tap(kClawButton);
  ASSERT_TRUE(game.RunUntil([&] { return claw.Bounds().min.y < top - 0.45F; }));
  game.Press(SteeringHalf(-1));
  for (int frame = 0; frame < 8; ++frame) {
    game.Screenshot(fmt::format("garden_ledge_tip_{}", frame));
    game.Run(0.4F);
  }
  EXPECT_LT(claw.Bounds().max.y, top) << "It has not got down past the tip";
}

}  // namespace
}  // namespace yumblet
