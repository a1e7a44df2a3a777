/*
 * Exercises the prize table's physics and its light strips in a bare scene, without booting the
 * game. The table fixture sets up a driver, a table and a reference to the table's ball; a test
 * loads, launches or drops that ball, or taps the screen, and lets the driver advance simulated
 * time until a state or a time limit is reached. The strip test needs no table and compares the
 * lit lights with a drawn pattern.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/prize_machine/light_controller.h"
#include "prize_fixture.h"
#include "support/game/bare_prize_table.h"

namespace yumblet {
namespace {

using namespace testing;

class PrizeTableTest : public Test {
 protected:
  void SetUp() override { table.LoadBall(driver); }

  static bool IsFiring(std::string_view flipper) { return Scenes::Find(flipper)->Get<HingeJoint>()->useMotor; }
  bool AnyFiresWithin(float seconds) {
    return driver.RunUntil([] { return IsFiring("Left Flipper") || IsFiring("Right Flipper"); }, seconds);
  }

  EngineDriver driver;
  // Declared after the driver, so that the engine exists before the table's nodes are created. The
  // ball reference is bound once, so LoadBall() has to bring back the same ball each time.
  BarePrizeTable& table = BarePrizeTable::Create();
  PrizeBallController& ball = *table.spring->ball;
  SoundSpy sounds;
};

TEST_F(PrizeTableTest, TheWeakestAndTheStrongestLaunchPassTheGateAndReachAHole) {
  for (const auto& [fill, power] : {std::pair{0.F, 10.F}, {1.F, 18.F}}) {
    table.LoadBall(driver);
    const Collider& gate = *Scenes::Find("Ball Blocker")->Get<Collider>();
    EXPECT_TRUE(gate.isTrigger);
    table.Launch(fill);
    ASSERT_TRUE(driver.RunUntil([&] { return ball.rb->Velocity().y > 1; }, 0.5F));
    // The exact comparison works because the run above stops at the first check that finds the
    // ball rising, before gravity has slowed it.
    EXPECT_EQ(ball.rb->Velocity(), Vec2(0, power));
    EXPECT_TRUE(driver.RunUntil([&] { return !gate.isTrigger; }, 1));
    EXPECT_TRUE(driver.RunUntil([&] { return table.hole.has_value(); }, 60));
  }
}

TEST_F(PrizeTableTest, ATapFiresItsOwnSideAndHoldsOffTheAutomaticFiring) {
  driver.TapAt({100, 600});
  EXPECT_TRUE(IsFiring("Left Flipper"));
  EXPECT_FALSE(IsFiring("Right Flipper"));
  driver.Run(0.2F);
  EXPECT_NEAR(Scenes::Find("Left Flipper")->rotation, 32, 3);
  // A flipper that is still raised ignores the tap.
  driver.TapAt({100, 600});
  driver.Run(0.15F);
  EXPECT_FALSE(IsFiring("Left Flipper"));
  driver.TapAt({360, 600});
  EXPECT_TRUE(IsFiring("Right Flipper"));
  driver.Run(0.4F);
  EXPECT_FALSE(AnyFiresWithin(9));

  // By now 9.4 seconds have passed since the right flipper was tapped. A tap that lands on the
  // interface must not renew that pause, so the automatic firing still comes within the next
  // second.
  Node& screen = Node::Create("Interface");
  screen.Add<Canvas>();
  screen.Add<Image>().raycastTarget = true;
  driver.TapAt({100, 600});
  EXPECT_FALSE(IsFiring("Left Flipper"));
  EXPECT_TRUE(AnyFiresWithin(1));
}

TEST_F(PrizeTableTest, AStuckBallIsNudgedAfterThreeSeconds) {
  table.Launch(0);
  driver.Run(1);
  ball.GetNode().SetWorldPosition({-0.22F, 3.6F});
  // Without gravity or speed the ball hangs still, so only the nudge can move it. The nudge may go
  // either way, hence the absolute value below.
  ball.rb->gravityScale = 0;
  ball.rb->SetVelocity(Vec2(0));
  driver.Run(2.9F);
  EXPECT_EQ(ball.rb->Velocity(), Vec2(0));
  driver.Run(0.3F);
  EXPECT_NEAR(std::abs(ball.rb->Velocity().x), 0.4F, 0.01F);
}

TEST_F(PrizeTableTest, ABallThatEscapesTheJackpotEndsTheSlowMotionAtOnce) {
  for (const auto& [depth, sound] : {std::pair{-1.72F, "dash"}, {-2.2F, "cue_scratch"}}) {
    table.LoadBall(driver);
    DropOver(ball, PrizeTable::kJackpotHole);
    ball.GetNode().position.y = depth + 0.08F;
    ASSERT_TRUE(driver.RunUntil([&] { return ball.rb->Position().y < depth && table.isZoomedIn; }));
    EXPECT_LT(Time::scale, 0.4F);
    // The shallow case (-1.72) leaves sideways at (3, 1) and the deep one (-2.2) is thrown up at
    // (0.6, 5); each expects its own sound.
    ball.rb->SetVelocity(depth < -2 ? Vec2(0.6F, 5) : Vec2(3, 1));
    ASSERT_TRUE(driver.RunUntil([&] { return !table.isZoomedIn; }, 1.9F));
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Time::fixedDelta, Time::kDefaultFixedDelta);
    EXPECT_THAT(sounds.Take(), Contains(sound));
  }
}

TEST_F(PrizeTableTest, SlowMotionDoesNotUndoAPause) {
  DropOver(ball, PrizeTable::kJackpotHole);
  ASSERT_TRUE(driver.RunUntil([&] { return table.isZoomedIn; }));
  Time::scale = 0;
  driver.Run(0.5F);
  EXPECT_EQ(Time::scale, 0);
}

TEST(PrizeLights, EachStripFollowsTheIntensity) {
  struct Case {
    LightType type;
    int intensity;
    float period;
    // The three lights late in each of the first three steps.
    const char* steps;
  };
  EngineDriver driver;
  for (const Case& test : {Case{LightType::Dynamic, 1, 1, "... ... ... "},
                           {LightType::Dynamic, 3, 1.2F, "... ooo ... "},
                           {LightType::Dynamic, 6, 0.4F, "o.. .o. ..o "},
                           {LightType::Dynamic, 10, 0.15F, "o.o .o. o.o "},
                           {LightType::Blink, 9, 1, "... ooo ... "},
                           {LightType::Sequence, 10, 0.15F, "o.. .o. ..o "}}) {
    Node& node = Node::Create("Strip", nullptr, [&](Node& root) {
      auto& strip = root.Add<LightController>(test.type);
      for (int light = 0; light < 3; ++light) strip.lights.emplace_back(root.AddChild("Light").Add<SpriteRenderer>());
    });
    auto& strip = *node.Get<LightController>();
    std::string seen;
    for (int step = 0; step < 3; ++step) {
      // Samples fall at 0.8, 1.8 and 2.8 periods, which for a period of 0.4 means 0.32, 0.72 and
      // 1.12 seconds, away from the change between steps. Setting the same intensity again must
      // not restart the pattern.
      strip.SetIntensity(test.intensity);
      driver.Run(step == 0 ? 0.8F * test.period : test.period);
      for (const auto light : strip.lights) seen += light->color.a > 0.5F ? 'o' : '.';
      seen += ' ';
    }
    EXPECT_EQ(seen, test.steps) << test.intensity;
  }
}

}  // namespace
}  // namespace yumblet
