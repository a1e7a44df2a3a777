/*
 * Earns experience in a running game and checks that each level gained shows its own window and
 * pays its reward once, even across a kill or a failed save. Earn saves a pending change and
 * settles it when the save completes, which brings the windows; a test then awaits and dismisses
 * them and compares the balances in memory with the cloud. The expected numbers count from the 100
 * gems and level 8 that Customer() starts with.
 */
#include "economy_test.h"
#include "engine/screen.h"
#include "game/economy/balance_panels.h"
#include "game/player/local_save_manager.h"

namespace yumblet {
namespace {

// The experience is settled from the save's completion callback, so the level-up follows the save
// and does not run ahead of it.
void Earn(GameDriver& game, int amount) {
  const auto experience = PendingChange::Experience(amount);
  Save(game, {.OnCompletedAction = [experience] { experience.Settle(); }, .autoSaveLocal = true});
}

// Level 9 pays 20 gems, and level 10 an ultra claw and a stage.
constexpr int kTwoLevelsAndThree = 20 + 22 + 3;

// The windows must be dismissed before this is called. 120 gems are the starting 100 plus level
// 9's 20; paying that level twice would give 140. The 3 experience are what remains of 45 after 20
// and 22.
void ExpectBothLevelsPaidOnce(GameDriver& game) {
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(Player().playerLevel, 10);
  EXPECT_EQ(Player().experience, 3);
  EXPECT_EQ(Player().diamonds, 120);
  EXPECT_EQ(Player().ultraClaws, 1);
  game.ExpectMemoryEqualsCloud();
}

TEST(LevelUp, TwoLevelsShowTwoWindowsAndPayEachRewardOnce) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  Earn(game, kTwoLevelsAndThree);
  // Input is already blocked here, before the window is on screen.
  EXPECT_EQ(Core::Instance().blockInput.Count(), 1);

  ASSERT_TRUE(game.RunUntil([&] { return game.IsShowing("level_up"); }));
  game.Run(3.5F);
  game.TapAt(Screen::size / 2.F);
  ASSERT_TRUE(AwaitLevelUp(game));
  EXPECT_EQ(game.TextOf("level_up/Level Text"), "9");
  EXPECT_EQ(game.TextOf("Reward Amount"), "+20");
  // The window announces the 20 gems while the balance still stands at 100.
  EXPECT_EQ(Player().diamonds, 100);
  ASSERT_TRUE(DismissLevelUp(game));
  EXPECT_THAT(game.log.Text(), HasSubstr("Ask question levelup offer"));

  ASSERT_TRUE(AwaitLevelUp(game));
  EXPECT_TRUE(game.IsTextShowing("Unlocked Stage 2!"));
  ASSERT_TRUE(DismissLevelUp(game));
  ExpectBothLevelsPaidOnce(game);
  // Read from disk and not from memory, so that the unlocked stage is known to outlast the
  // session.
  EXPECT_TRUE(LocalSaveManager::LoadFromDisk()->justUnlockedStage);
  EXPECT_EQ(LocalSaveManager::LoadFromDisk()->triggerReviewStep, 1);
}

// It lies over the windows, so the back key is its own: it does nothing before a tap would count, and then dismisses
// it.
TEST(LevelUp, TheBackKeyIsItsOwn) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  Core::Instance().windowManager->ShowWindow("WSettings");
  Earn(game, 20);
  ASSERT_TRUE(game.RunUntil([&] { return game.IsShowing("level_up"); }));
  game.PressBack();
  game.Run(1);
  EXPECT_TRUE(game.IsShowing("level_up"));
  EXPECT_TRUE(Core::Instance().windowManager->IsWindowCurrentlyActive("WSettings"));

  ASSERT_TRUE(AwaitLevelUp(game));
  game.PressBack();
  EXPECT_TRUE(game.RunUntil([] { return !Core::Instance().experienceManager->IsWLevelUpActive(); }, 3));
  // One press closes one thing: the settings window beneath must still be open.
  EXPECT_TRUE(Core::Instance().windowManager->IsWindowCurrentlyActive("WSettings"));
  EXPECT_EQ(Player().playerLevel, 9);
}

// The bar of a scene, for as long as the game runs.
void PlaceBar() { kit::ExperiencePanel().Named("Test Bar").AddTo(*Core::Instance().overlayCanvas); }

// Runs once with and once without a local save made while the window is up. The restarted game
// dismisses a single window, yet both levels must be paid.
TEST(LevelUp, AKillUnderTheWindowLosesNothing) {
  for (const bool isFileWritten : {false, true}) {
    Playthrough story;
    story.Play({.player = Customer()}, [&](GameDriver& game) {
      ASSERT_TRUE(game.Boot());
      Earn(game, kTwoLevelsAndThree);
      ASSERT_TRUE(AwaitLevelUp(game));
      if (isFileWritten) SaveManager::SaveGame();
      story.Kill(game);
    });
    story.Play([&](GameDriver& game) {
      ASSERT_TRUE(game.Boot());
      PlaceBar();
      ASSERT_TRUE(DismissLevelUp(game));
      ExpectBothLevelsPaidOnce(game);
    });
  }
}

TEST(LevelUp, AFailedSaveDiscardsTheWindowAndTheLevelComesAgain) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Update, "playerLevel")});
  Earn(game, 20);
  ASSERT_TRUE(AwaitLevelUp(game));
  game.TapAt(Screen::size / 2.F);
  game.Run(1);
  // The tap has been taken, but its save is still held: the spinner turns and no gems are paid.
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 1);
  EXPECT_EQ(Player().diamonds, 100);

  game.faults.FailHeld();
  ASSERT_TRUE(Retry(game));
  PlaceBar();
  ASSERT_TRUE(DismissLevelUp(game));
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(Player().playerLevel, 9);
  EXPECT_EQ(Player().diamonds, 120);
  game.ExpectMemoryEqualsCloud();
}

TEST(LevelUp, ExperienceEndsAtTheTopLevel) {
  GameDriver game({.player = Customer(99)});
  ASSERT_TRUE(game.Boot());
  PlaceBar();
  game.Step();
  Earn(game, 1000);
  // Of the 1000 earned only 250 are kept. The 5 earned after the window are dropped as well, and
  // experience ends at 0.
  EXPECT_EQ(Player().experience, 250);
  ASSERT_TRUE(DismissLevelUp(game));
  Earn(game, 5);
  game.Run(3);
  EXPECT_EQ(game.TextOf("Test Bar/Pill"), "Max Level");
  EXPECT_EQ(Player().experience, 0);
  EXPECT_EQ(Player().diamonds, 150);
  game.ExpectMemoryEqualsCloud();
}

}  // namespace
}  // namespace yumblet
