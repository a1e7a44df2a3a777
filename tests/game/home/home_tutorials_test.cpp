/*
 * Plays the home's lessons by touch, each test on a GameDriver of its own started from a prepared
 * save. Some tests let a helper play a lesson through; others follow it partway, touch what the
 * hand does not point at, and then check that the lesson can still be finished. Needed touches are
 * chained with && inside ASSERT_TRUE, so the first that fails ends the test before a later one
 * lands on the wrong window.
 */
#include "game/tutorial/tutorial_manager.h"
#include "home_fixture.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

using testing::ElementsAre;

// Two exp are exactly what monster 0 spends on its first upgrade: the test of that upgrade finds
// it at level 2 with 0 left.
PlayerData ReadyToUpgrade(std::vector<int> lineUp) {
  PlayerData player = PlayerWithHome(std::move(lineUp));
  player.monsters[0].exp = 2;
  return player;
}

TEST(HomeTutorials, TheHandLeadsFromAnEmptyHomeToTheFirstMeal) {
  GameDriver game({.player = PlayerNewToHome()});
  ASSERT_TRUE(game.Boot() && PlayPutMonstersTutorial(game) && PlayFeedMonstersTutorial(game));
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_THAT(LivingLineUp(), ElementsAre(0, 1, 2, -1, -1));
  EXPECT_TRUE(TutorialManager::isFirstFeedMonstersDone);
  game.ExpectMemoryEqualsCloud();
  EXPECT_TRUE(game.Tap("Btn Settings") && AwaitWindow(game, "WSettings"));
}

TEST(HomeTutorials, ThereIsNoWayOutBeforeThreeMonstersAreAtHome) {
  GameDriver game({.player = PlayerNewToHome()});
  ASSERT_TRUE(game.Boot() && FollowTutorial(game, "put_monsters", {}, 1));
  // The results of these taps are ignored, since a refused touch is the point. The proof comes
  // after: the camera has not moved, and the collection can still be opened.
  for (const char* button : {"Feed Button", "Garden Button", "Social Button", "Refill Button"}) game.Tap(button);
  game.Swipe({600, 800}, {200, 800});
  EXPECT_EQ(Camera::Main()->GetNode().position.x, 0);
  ASSERT_TRUE(OpenCollection(game) && PutMonster(game, 1, 4));

  // An ASSERT in here returns only from the lambda, so the test itself goes on after a failed
  // refusal.
  const auto expectRefusal = [&game](std::string_view text) {
    ASSERT_TRUE(AwaitWindow(game, "WInfo"));
    EXPECT_TRUE(game.IsTextShowing(text));
    ASSERT_TRUE(game.Tap("OK Button") && AwaitWindow(game, "WMonsters"));
  };
  game.PressBack();
  game.Tap("WMonsters/Close Button");
  expectRefusal("You need to put at least 3 monsters before we can proceed");
  ASSERT_TRUE(game.Tap("Monster Slot 1") && game.Tap("Floating Button"));
  expectRefusal("Can't remove while on tutorial!");

  // Slot 1 still holds its monster, so slots 0 and 2 make three, and the same close button now
  // lets the player go on to feeding.
  ASSERT_TRUE(PutMonster(game, 0, 1) && PutMonster(game, 2, 5) && game.Tap("WMonsters/Close Button"));
  EXPECT_TRUE(PlayFeedMonstersTutorial(game));
}

// While a hand points at one of the home's buttons the others wait (see the test above); a lesson that shows no step
// keeps no one from the neighbours or the refill.
TEST(HomeTutorials, SocialAndRefillWaitOnlyForAStepThatPointsElsewhere) {
  GameDriver game({.player = PlayerWithHome({0, 1, 2, -1, -1})});
  ASSERT_TRUE(Arrive(game));
  Core::Instance().tutorialManager->currentTutorialId = "upgrade_monster";
  ASSERT_TRUE(game.Tap("Social Button") && AwaitWindow(game, "WSocial"));
  game.PressBack();
  ASSERT_TRUE(AwaitNoWindow(game) && game.Tap("Refill Button") && AwaitWindow(game, "WConfirmation") &&
              game.Tap("Yes Btn"));
  EXPECT_TRUE(game.RunUntil([] { return SaveManager::playerData.prizeTokens == 15; }));
}

TEST(HomeTutorials, TheHandLeadsThroughTheFirstUpgrade) {
  GameDriver game({.player = ReadyToUpgrade({1, 2, 3, 4, -1})});
  ASSERT_TRUE(game.Boot() && PlayUpgradeMonsterTutorial(game) && game.WaitUntilAtRest());
  EXPECT_EQ(SaveManager::playerData.monsters[0], (MonsterPlayerData{.lvl = 2, .exp = 0}));
  EXPECT_EQ(SaveManager::playerData.gold, 450);
  game.ExpectMemoryEqualsCloud();
}

TEST(HomeTutorials, TheUpgradeLessonBringsAStrayingPlayerBack) {
  GameDriver game({.player = ReadyToUpgrade({1, -1, 0, -1, -1})});
  ASSERT_TRUE(game.Boot() && FollowTutorial(game, "upgrade_monster", {}, 2));
  // Slot 1 is empty and slot 0 holds monster 1, so these touches try first to fill a place and
  // then to remove a monster. The line-up must survive both.
  game.Tap("Monster Slot 1");
  EXPECT_FALSE(game.IsShowing("Floating Select"));
  ASSERT_TRUE(game.Tap("Monster Slot 0") && game.Tap("Floating Button"));
  EXPECT_THAT(SaveManager::playerData.monstersInHome, ElementsAre(1, -1, 0, -1, -1));

  // HandSpot() is empty while no hand is showing, so it must be awaited before it is dereferenced.
  ASSERT_TRUE(game.RunUntil([] { return HandSpot().has_value(); }, 3));
  game.TapAt(*HandSpot());
  ASSERT_TRUE(game.Tap("Floating Button 2") && AwaitWindow(game, "WMonstersInfo") && game.Tap("Next Button"));
  EXPECT_EQ(game.TextOf("WMonstersInfo/Title"), "Skull Mask");
  ASSERT_TRUE(game.Tap("Upgrade Button") && game.Tap("Cancel Button"));
  EXPECT_TRUE(FollowTutorial(game, "upgrade_monster"));
}

}  // namespace
}  // namespace yumblet
