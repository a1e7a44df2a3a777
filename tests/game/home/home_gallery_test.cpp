/*
 * Takes screenshots of the home in its main states, once for each screen shape in the list at the
 * end. Each test brings the game to a state by the same steps as the other home tests and calls
 * Shoot at the moments worth seeing. The pictures are not compared here, so the assertions only
 * make sure that the wanted state was reached.
 */
#include "game/home/produced_item_controller.h"
#include "game/player/firebase_manager.h"
#include "home_fixture.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

struct ScreenShape {
  const char* name;
  Vec2 screen;
};

class HomeGallery : public testing::TestWithParam<ScreenShape> {
 protected:
  // The wait lets animations come to the point that the picture should show. The name joins
  // subject and shape, as in home_empty_9x16, so the shapes do not overwrite one another.
  static void Shoot(GameDriver& game, std::string_view subject, float after = 0.5F) {
    game.Run(after);
    game.Screenshot(fmt::format("home_{}_{}", subject, GetParam().name));
  }

  // The levels are set after PlayerWithHome, which would otherwise put monsters 0, 1 and 2 back to
  // level 1. The mix gives cards with different progress, one of them at level 20.
  static PlayerData Keeper() {
    PlayerData player = PlayerWithHome({1, 2, 10, 0, 7});
    player.monsters[1] = {.lvl = 6, .exp = 9};
    player.monsters[2] = {.lvl = 20};
    player.monsters[0] = {.lvl = 3, .exp = 2};
    for (const size_t monster : {5, 6, 12, 16, 19}) player.monsters[monster] = {.lvl = 2, .exp = 2};
    player.gold = 1250;
    return player;
  }
};

TEST_P(HomeGallery, Empty) {
  GameDriver game({.player = PlayerNewToHome(), .screen = GetParam().screen});
  ASSERT_TRUE(game.Boot() && FollowTutorial(game, "put_monsters", {}, 1));
  Shoot(game, "empty", 1.5F);
  ASSERT_TRUE(FollowTutorial(game, "put_monsters", {}, 3));
  Shoot(game, "first_put");
}

TEST_P(HomeGallery, FullAndFeeding) {
  GameDriver game({.player = Keeper(), .screen = GetParam().screen});
  ASSERT_TRUE(Arrive(game));
  Shoot(game, "full", 3);
  game.Tap("Feed Button");
  Shoot(game, "feeding");
  ASSERT_TRUE(game.RunUntil([] { return ProducedItemController::totalItems > 0; }));
  // A short wait, since the items do not lie there for long before they are picked up by
  // themselves.
  Shoot(game, "items", 0.2F);
  ASSERT_TRUE(AwaitWindow(game, "WFeedSummary"));
  Shoot(game, "summary");
  // The second tap comes during the cooldown and so brings up the offer of a video.
  ASSERT_TRUE(game.Tap("WFeedSummary/Close Button") && game.Tap("Feed Button"));
  Shoot(game, "wait");
  ASSERT_TRUE(game.Tap("Yes Btn") && WatchVideoToItsEnd(game) && game.Tap("OK Button") && AwaitNoWindow(game));
  for (int swipe = 0; swipe < 3; ++swipe) game.Swipe({560, 760}, {200, 760});
  Shoot(game, "far_end", 2);
}

TEST_P(HomeGallery, Collection) {
  GameDriver game(
      {.player = Keeper(), .local = LocalData{.newMonsterNotifs = {MonsterID::Mon5}}, .screen = GetParam().screen});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));
  Shoot(game, "collection");
  ASSERT_TRUE(game.Tap("Monster Slot 3") && game.Tap("Floating Button"));
  Shoot(game, "choosing", 0.6F);
  ASSERT_TRUE(game.Tap("Monster Slot 7"));
  game.Run(0.6F);
  ASSERT_TRUE(OpenDetails(game, 1));
  Shoot(game, "details");
  ASSERT_TRUE(game.Tap("Upgrade Button"));
  Shoot(game, "upgrade");
  ASSERT_TRUE(game.Tap("Cancel Button") && game.Tap("Close Button WMonstersInfo") && AwaitWindow(game, "WMonsters"));
  // Monster 24 has not been caught, so its card opens the details without the floating buttons.
  ASSERT_TRUE(OpenDetails(game, 24));
  Shoot(game, "details_not_caught");
}

TEST_P(HomeGallery, Visit) {
  GameDriver game({.player = VeteranPlayer(), .screen = GetParam().screen});
  ASSERT_TRUE(Arrive(game));
  Shoot(game, "hint");
  game.AddPlayer("neighbour", PlayerWithHome({8, 21, 14, 24, 6}));
  // The visit itself is given only an id, so the owner's name, level and experience are put in
  // place before it starts.
  HomeSceneController::visitedPlayerName = "Juniper";
  HomeSceneController::visitedPlayerLevel = 23;
  HomeSceneController::visitedPlayerTotalExp = 1480;
  Core::Instance().firebaseManager->VisitHome("neighbour");
  ASSERT_TRUE(game.WaitUntilAtRest());
  const Vec2 monster = OnScreen(HomeSceneController::Find()->monsters[1]->GetNode());
  // The finger stays down through the screenshot, which shows the monster held with its label.
  game.Press(monster);
  game.MoveFinger(monster + Vec2(20, 120));
  Shoot(game, "visit", 1);
}

// The shape's name also ends the name of the test, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeGallery,
                         testing::Values(ScreenShape{"9x16", {720, 1280}}, ScreenShape{"narrow", {720, 1560}},
                                         ScreenShape{"3x4", {960, 1280}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace yumblet
