/*
 * Takes screenshots of the prize machine in its notable moments and checks at several screen sizes
 * that the control which matters then can be tapped. The tests reach a moment by waiting for a
 * state or window where one marks it, and by a short run where the picture lies within an
 * animation. Those run lengths therefore depend on the timing of the animations.
 */
#include "engine/screen.h"
#include "game/tutorial/tutorial_manager.h"
#include "prize_fixture.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// Shows the screen at the three shapes, at each of which that control must be within reach.
void Exhibit(GameDriver& game, const std::string& name, std::string_view control) {
  // The size without a suffix comes last, which leaves the screen at 720 by 1280 for the pictures
  // that follow.
  for (const auto& [suffix, size] : {std::pair{"_narrow", Vec2(720, 1560)},
                                     {"_wide", {960, 1280}},
                                     {"_small", {360, 800}},
                                     {"_desktop", {1920, 1080}},
                                     {"", {720, 1280}}}) {
    Screen::Resize(size);
    // Gives the layout time to follow the new size before the control is sought.
    game.Run(0.05F);
    EXPECT_TRUE(game.CanTap(control)) << name << suffix;
    game.Screenshot("prize_" + name + suffix);
  }
}

TEST(PrizeMachineGallery, BigJackpotAndDraw) {
  PlayerData player = PlayerWith(12);
  player.prizeMachineCounter = 16;
  player.prizeMachinePrizes = {"30 reg:gold", "1 token:catch", "1000 reg:gold", "1 token:help", "1 claw:super"};
  GameDriver game({.player = player});
  ASSERT_TRUE(EnterPrizeMachine(game));
  game.Run(1.7F);
  Exhibit(game, "idle", "Launch Button");
  game.Tap("Launch Button");
  game.Run(0.95F);
  game.Screenshot("prize_ball_in_play");
  DropOver(*PrizeMachine().launchSpring->ball, PrizeTable::kJackpotHole);
  game.Run(0.7F);
  game.Screenshot("prize_jackpot_zoom");
  ASSERT_TRUE(game.RunUntil([&] { return game.IsShowing("Prize Got Text"); }));
  game.Run(0.9F);
  Exhibit(game, "jackpot_award", "Auto Button");
  ASSERT_TRUE(WaitForPrizeMachine(game, GeneratingPrizes));
  game.Run(1.3F);
  game.Screenshot("prize_draw");
}

TEST(PrizeMachineGallery, Windows) {
  // One battery is enough for both windows: the ball spends it, the offer to double lapses
  // unanswered, and the next tap on launch finds none left.
  GameDriver game({.player = PlayerWith(1)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  LaunchOver(game, AdHole());
  ASSERT_TRUE(WaitForPrizeMachine(game, AnimatingPrizeGot));
  game.Run(1);
  game.Screenshot("prize_award");
  ASSERT_TRUE(WaitForWindow(game, "WDoublePrize"));
  game.Run(0.7F);
  Exhibit(game, "double_prize", "Watch Button");
  ASSERT_TRUE(WaitForPrizeMachine(game, Idle));
  game.Tap("Launch Button");
  ASSERT_TRUE(WaitForWindow(game, "WNoPrizeBattery"));
  Exhibit(game, "no_battery", "Watch Button");
}

TEST(PrizeMachineGallery, FirstVisit) {
  GameDriver game({.player = FirstTimeVisitor()});
  ASSERT_TRUE(game.Boot() && game.GoTo(SceneID::PrizeMachineScene));
  Core::Instance().tutorialManager->EndTutorial();
  ASSERT_TRUE(FollowTutorial(game, "refill_batteries", {}, 1));
  game.Run(1);
  Exhibit(game, "tutorial", "Refill Button");
}

}  // namespace
}  // namespace yumblet
