// The first lesson has the player hold to the left until the claw is past a mark, and then to the right. By then the
// claw has sunk to the upper-left ledge, so the hold to the right takes it across the lesson's monster, and the claw
// shows the monster in while the finger is still down. A player who holds on a while before letting go and pressing the
// button still catches it: the claw used to sweep it off its ledge at full speed.

#include <gmock/gmock.h>

#include "engine/game_time.h"
#include "game/data/tutorial_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/garden_steps.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// How long the player reads a step before doing as it says.
constexpr double kReading = 1.5;
constexpr double kPatience = 90;

struct Hold {
  // After the claw shows the monster in, the finger stays down on the right for this long.
  double holdsOn;
  uint64_t seed;
};

class FirstLesson : public testing::TestWithParam<Hold> {};

TEST_P(FirstLesson, APlayerWhoHoldsOnAfterTheContactStillCatchesTheMonster) {
  const auto [holdsOn, seed] = GetParam();
  GameDriver game({.seed = seed});
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(AwaitGarden(game));
  ASSERT_TRUE(FollowTutorial(game, "intro"));
  const TutorialManager& tutorial = *Core::Instance().tutorialManager;
  ASSERT_TRUE(game.RunUntil([&] { return tutorial.currentTutorialId == "drone_control" && tutorial.ShownStep(); }));

  const TutorialDataRow* shown = nullptr;
  double shownAt = 0;
  // The step that the finger is down for.
  const TutorialDataRow* heldFor = nullptr;
  const auto now = [] { return Time::Now(TimeBase::Unscaled); };
  const auto isOver = [] {
    return Garden().gameState == GardenGameState::Succeed || Garden().gameState == GardenGameState::Failed;
  };
  for (const double start = now(); !isOver() && now() - start < kPatience; game.Step()) {
    const TutorialDataRow* const step = tutorial.ShownStep();
    if (step != shown) {
      shown = step;
      shownAt = now();
    }
    const std::string awaited = step ? step->_HideTrigger : "";
    const bool isContact = awaited == "claw_grabbed";
    if (heldFor && step != heldFor && (!isContact || now() - shownAt >= holdsOn)) {
      game.Release();
      heldFor = nullptr;
    }
    if (!step || heldFor || now() - shownAt < kReading) continue;
    if (awaited == "moved_left" || awaited == "moved_right") {
      heldFor = step;
      game.Press(SteeringHalf(awaited == "moved_left" ? -1 : 1));
    } else if (awaited == "tapped") {
      game.TapAt(tutorial.tutorialBubble->WorldPosition());
      shownAt = now();
    } else if (const auto hand = HandSpot()) {
      game.TapAt(*hand);
      shownAt = now();
    }
  }
  EXPECT_EQ(Garden().gameState, GardenGameState::Succeed);
}

INSTANTIATE_TEST_SUITE_P(Claw, FirstLesson, testing::Values(Hold{1, 1}, Hold{2.5, 1}, Hold{2.5, 2}, Hold{2.5, 3}),
                         [](const auto& info) {
                           return fmt::format("{}_ms_seed_{}", static_cast<int>(info.param.holdsOn * 1000),
                                              info.param.seed);
                         });

}  // namespace
}  // namespace yumblet
