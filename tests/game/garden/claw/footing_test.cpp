// A monster on its ledge keeps its feet when the open claw, sunk to the bottom of the first stage beside it, is steered
// into it: the arm rocks it and slides it along, but neither tips it over nor presses it into the rock. Nor does a
// claw that closes on it by the rock as soon as it shows that the monster is in.

#include <gmock/gmock.h>

#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/monsters/monster.h"
#include "support/game/catch_trial.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

// Only the first stage is open, so the claw stops at its bottom, its open grips about level with the lowest ledge.
constexpr int kFirstStageLevel = 6;
// Under the thin ledge, on the lower left, and on the right, by the rock.
constexpr int kLowerLeftSlot = 2;
constexpr int kRightSlot = 0;
constexpr float kTipped = 45;

GameDriverOptions FirstStageWith(int monster, int slot) {
  GameDriverOptions options = CatchTrial::Alone(monster, slot);
  options.player->playerLevel = kFirstStageLevel;
  return options;
}

// Steps the game, and keeps what befell the monster's footing meanwhile.
struct Footing {
  Node& monster;
  float turned = 0;
  bool pressed = false;

  void Step(GameDriver& game) {
    game.Step();
    turned = std::max(turned, std::abs(std::remainder(monster.Get<Rigidbody>()->Rotation(), 360.F)));
    pressed |= IsPressedIntoRock(monster);
  }
};

struct Sweep {
  const char* name;
  int monster;
  // How long the player holds toward the monster, in seconds.
  float hold;
};

class SweepGallery : public testing::TestWithParam<Sweep> {};

TEST_P(SweepGallery, RocksTheMonsterButLeavesItStanding) {
  const Sweep sweep = GetParam();
  GameDriver game(FirstStageWith(sweep.monster, kLowerLeftSlot));
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = *Garden().clawController;
  Node& monster = *Garden().monstersGOs.at(kLowerLeftSlot);
  game.Tap(kClawButton);
  ASSERT_TRUE(game.RunUntil([&] {
    return claw.holderRB->Position().y < -Ravine::maxClawDistancePerStage[0] + 0.5F &&
           claw.holderRB->Velocity().y > -0.3F;
  }));

  Footing footing{monster};
  // The left half of the screen.
  game.Press(SteeringHalf(-1));
  for (float held = 0; held < sweep.hold; held += 1.F / 60) footing.Step(game);
  game.Screenshot(fmt::format("claw_sweep_{}", sweep.name));
  game.Release();
  ASSERT_TRUE(game.RunUntil([&] { return game.CanTap(kClawButton); }, 2));
  game.Tap(kClawButton);
  while (claw.clawState == ClawState::Grabbing) footing.Step(game);
  EXPECT_LT(footing.turned, kTipped) << "It was tipped over";
  EXPECT_FALSE(footing.pressed) << "It was pressed into the rock";
}

INSTANTIATE_TEST_SUITE_P(Claw, SweepGallery, testing::Values(Sweep{"shy_plant", 3, 2}, Sweep{"baby_egg", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Close {
  const char* name;
  int monster;
  // Where the claw comes down, from the monster's spot.
  float aim;
};

class CloseGallery : public testing::TestWithParam<Close> {};

TEST_P(CloseGallery, LeavesTheMonsterStandingAndHasItAtTheLift) {
  const Close close = GetParam();
  GameDriver game(FirstStageWith(close.monster, kRightSlot));
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = *Garden().clawController;
  Node& monster = *Garden().monstersGOs.at(kRightSlot);
  const float x = Ravine::spawnSpots.at(kRightSlot).x + close.aim;
  // The right half of the screen, until the hovering claw is over that spot.
  game.Press(SteeringHalf(1));
  ASSERT_TRUE(game.RunUntil([&] { return claw.holderRB->Position().x > x; }, 5));
  game.Release();
  game.Run(0.3F);
  game.Tap(kClawButton);
  ASSERT_TRUE(game.RunUntil([&] { return claw.monsterGrabbed && game.CanTap(kClawButton); }));
  game.Tap(kClawButton);

  Footing footing{monster};
  for (int frame = 0; claw.clawState == ClawState::Grabbing; ++frame) {
    footing.Step(game);
    if (frame == 60) game.Screenshot(fmt::format("claw_close_{}", close.name));
  }
  EXPECT_LT(footing.turned, kTipped) << "It was tipped over";
  EXPECT_FALSE(footing.pressed) << "It was pressed into the rock";
  EXPECT_TRUE(claw.monsterGrabbed) << "It was not in the claw at the lift";
}

INSTANTIATE_TEST_SUITE_P(Claw, CloseGallery,
                         testing::Values(Close{"shy_plant", 3, 0}, Close{"shy_plant_by_the_tip", 3, -0.4F}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yumblet
