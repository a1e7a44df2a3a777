#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/templates.h"
#include "game/garden/claw/claw_controller.h"
#include "support/engine/sound_spy.h"
#include "support/game/catch_trial.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

using testing::Contains;
using testing::Not;

ClawController& Claw() { return *Garden().clawController; }
Vec2 ClawPosition() { return Claw().holderRB->Position(); }

bool DropClaw(GameDriver& game) {
  return BootIntoGarden(game) && game.Tap(kClawButton) &&
         game.RunUntil([] { return Garden().gameState == GardenGameState::Started; }) && game.Tap(kClawButton);
}

// Explodes when it touches the claw and shrinks away after.
bool HasBlown(const Node& firefly) { return std::abs(firefly.scale.y) < 0.97F; }

// The claw sinks down the middle of the first stage, between the tip of the thin ledge and the right ledge, when a
// firefly touches it from the right: the blast jolts it towards the thin ledge, but not onto it.
TEST(Fireflies, ABlastBesideTheClawShakesItWithoutThrowingItIntoRock) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(DropClaw(game));
  ASSERT_TRUE(game.RunUntil([] { return ClawPosition().y < -2; }, 10));
  SoundSpy sounds;
  const float from = ClawPosition().x;
  Node& firefly = Templates::Instantiate("firefly");
  firefly.position = ClawPosition() + Vec2(0.8F, 0);
  ASSERT_TRUE(game.RunUntil([&firefly] { return HasBlown(firefly); }, 3));
  float farthest = from;
  float fastest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game.Step();
    farthest = std::min(farthest, ClawPosition().x);
    fastest = std::max(fastest, -Claw().holderRB->Velocity().x);
    ASSERT_FALSE(IsAnythingInsideRock());
  }
  EXPECT_GT(fastest, 0.5F) << "shaken";
  EXPECT_GT(farthest, from - 1) << "flung";
  EXPECT_THAT(sounds.Take(), Not(Contains("propeller_collide")));
}

TEST(FireflyGallery, OnEveryStage) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(DropClaw(game));
  for (int stage = 1; const float depth : {-1.F, -13.F, -23.F}) {
    ASSERT_TRUE(game.RunUntil([depth] { return ClawPosition().y < depth; }, 20));
    Templates::Instantiate("firefly").position = ClawPosition() + Vec2(-2.6F, -2.5F);
    Templates::Instantiate("firefly").position = ClawPosition() + Vec2(2.3F, 1.5F);
    game.Run(0.5F);
    game.Screenshot(fmt::format("firefly_stage_{}", stage++));
  }
}

TEST(FireflyGallery, ABlastBesideTheClaw) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(DropClaw(game));
  ASSERT_TRUE(game.RunUntil([] { return ClawPosition().y < 1; }));
  Node& firefly = Templates::Instantiate("firefly");
  firefly.position = ClawPosition() + Vec2(0.8F, 0);
  ASSERT_TRUE(game.RunUntil([&firefly] { return HasBlown(firefly); }, 3));
  game.Screenshot("firefly_blast");
  game.Run(0.3F);
  game.Screenshot("firefly_blast_after");
}

}  // namespace
}  // namespace yumblet
