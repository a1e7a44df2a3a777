/*
 * Checks the home scene itself: how the view moves, how monsters behave when held or thrown, how
 * the line-up is brought to life and what a visit shows. Gestures go through the driver in screen
 * pixels, while the results are read from nodes in world units. Where timing matters, a test
 * changes the saved line-up or the velocities directly and then runs the game for a fixed time.
 */
#include "engine/physics/rigidbody.h"
#include "game/economy/items_manager.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scenery.h"
#include "game/player/firebase_manager.h"
#include "home_fixture.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

float ViewX() { return Camera::Main()->GetNode().position.x; }

TEST(HomeScene, TheViewGlidesToTheEndsOfTheBackdropAndNoFurther) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(Arrive(game));

  game.Swipe({500, 800}, {400, 800}, 0.3F);
  const float released = ViewX();
  game.Run(2);
  // The view follows the finger by one unit for 100 pixels, and after the release it has to glide
  // on by at least half a unit.
  EXPECT_NEAR(released, 1, 0.1);
  EXPECT_GT(ViewX(), released + 0.5F);

  for (const float side : {1.F, -1.F}) {
    // Each swipe covers 400 pixels or 4 units. Six of them make 24, more than the 21.2 from one
    // end to the other, so the view is sure to meet the limit on both sides.
    for (int swipe = 0; swipe < 6; ++swipe) game.Swipe({360 + 200 * side, 700}, {360 - 200 * side, 700});
    game.Run(2);
    EXPECT_NEAR(ViewX(), 10.6F * side, 1e-3);
    // The mountains shift by a tenth of the view's way, in the opposite direction.
    EXPECT_NEAR(Scenes::Find("Mountains")->position.x, -1.06F * side, 1e-3);
  }
}

TEST(HomeScene, AHeldMonsterShowsItsLabelAndKeepsTheViewStill) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(Arrive(game));
  const Node& cactoos = HomeSceneController::Find()->monsters[1]->GetNode();

  game.Press(OnScreen(cactoos));
  // The same movement on free ground would drag the view, but here it has to lift the monster and
  // leave the view at 0.
  game.MoveFinger({500, 700});
  game.Run(1);
  EXPECT_THAT(game.TextOf("Monster Label"), testing::AllOf(HasSubstr("Cactoos"), HasSubstr("Lv. 2")));
  EXPECT_GT(cactoos.position.y, 1);
  game.Release();
  game.Run(3);
  EXPECT_FALSE(game.IsShowing("Monster Label"));
  EXPECT_EQ(ViewX(), 0);
}

// Among them a flyer, the dasher, the heavy one and the one that teleports when it is knocked.
TEST(HomeScene, NoThrowGetsAMonsterOutOfTheYard) {
  GameDriver game({.player = PlayerWithHome({10, 16, 18, 19, 0})});
  ASSERT_TRUE(Arrive(game));
  for (int round = 0; round < 16; ++round) {
    for (const Ref<Monster> monster : HomeSceneController::Find()->monsters) {
      // The angle grows by 67 with each round and by 40 with each slot, so the monsters are thrown
      // in many directions. In round 2 the monster with index 1 gets 134 + 40 = 174.
      monster->rb->SetVelocity(Heading(static_cast<float>(round * 67 + monster->spawnIdx * 40)) * 80.F);
    }
    game.Run(2.5F);
    for (const Ref<Monster> monster : HomeSceneController::Find()->monsters) {
      const Vec2 at = monster->GetNode().position;
      // A teleport may end a little outside the yard, so one unit is allowed on each side.
      const Rect withinTeleport{HomeScenery::kYard.min - 1.F, HomeScenery::kYard.max + 1.F};
      ASSERT_TRUE(withinTeleport.Contains(at)) << NameOf(monster->id) << " at " << at.x << ", " << at.y;
    }
  }
}

TEST(HomeScene, ASlotThatChangesWhileLoadingEndsWithExactlyTheWantedMonster) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(Arrive(game));
  HomeSceneController& home = *HomeSceneController::Find();
  const Ref<Monster> untouched = home.monsters[0];
  // False means that nothing had to change, as the scene already shows the wanted line-up.
  EXPECT_FALSE(home.InstantiateMonsters());

  // The game does not run between these changes, so each one arrives while the monsters of the
  // last are still loading. Index 1 is wanted as 3, then 4, then 3 again, and index 2 as 4 and
  // then empty.
  for (const auto& lineUp : {std::vector{0, 3, 4, -1, -1}, {0, 4, -1, -1, -1}, {0, 3, -1, -1, -1}}) {
    SaveManager::playerData.monstersInHome = lineUp;
    EXPECT_TRUE(home.InstantiateMonsters());
  }
  game.Run(0.2F);
  EXPECT_THAT(LivingLineUp(), ElementsAre(0, 3, -1, -1, -1));
  // Counting all monsters in the scene would reveal one that loaded late and belongs to no slot.
  EXPECT_EQ(Scenes::FindAllOfType<Monster>().size(), 2);
  // The monster whose slot did not change must be the same object, not a new one of the same kind.
  EXPECT_EQ(home.monsters[0], untouched);
}

TEST(HomeScene, OffersToConnectOnceAndThenHintsAtTheFreeSlots) {
  GameDriver game({.player = VeteranPlayer(), .offersToConnect = true});
  ASSERT_TRUE(game.Boot() && AwaitWindow(game, "WConnectFB"));

  // On the second arrival the offer must not come back, which leaves room for the hint.
  ASSERT_TRUE(game.GoTo(SceneID::HomeScene));
  game.Run(1);
  EXPECT_EQ(Core::Instance().windowManager->currentActiveWindow(), nullptr);
  EXPECT_TRUE(game.IsTextShowing("You can put as many as 5 monsters"));
  game.TapAt({360, 900});
  EXPECT_FALSE(game.IsTextShowing("You can put as many as 5 monsters"));
}

TEST(HomeScene, ARefusedRefillSwallowsNoLaterTooltip) {
  // All five slots are taken, so the hint at free slots does not get in the way of the tooltip.
  GameDriver game({.player = PlayerWithHome({0, 1, 2, 3, 4})});
  ASSERT_TRUE(Arrive(game) && game.Tap("Refill Button") && game.Tap("No Btn") && AwaitNoWindow(game));
  game.Tap("Gold Panel");
  game.Run(0.5F);
  EXPECT_TRUE(game.IsTextShowing(ItemsManager::GetDescriptionByType(ItemsSubType::Gold)));
}

TEST(HomeScene, AVisitShowsTheOwnerAndLeadsToTheirGardenOrBack) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(Arrive(game));
  PlayerData neighbour = PlayerWithHome({-1, 7, -1, 3, -1});
  neighbour.monsters[7].lvl = 4;
  game.AddPlayer("neighbour", neighbour);
  // The name carries a markup tag, and the plain part of it must still be readable on the screen.
  HomeSceneController::visitedPlayerName = "<color=red>Juniper";
  HomeSceneController::visitedPlayerLevel = 12;
  // Used for both visits. The name and level are set only once, so the second visit also shows
  // that they outlast the return home.
  const auto visit = [&game] {
    Core::Instance().firebaseManager->VisitHome("neighbour");
    return game.WaitUntilAtRest();
  };

  ASSERT_TRUE(visit());
  EXPECT_THAT(LivingLineUp(), ElementsAre(-1, 7, -1, 3, -1));
  EXPECT_TRUE(game.IsTextShowing("Juniper"));
  EXPECT_EQ(game.TextOf("Friend Experience Panel/Level Text"), "12");
  EXPECT_FALSE(game.IsShowing("Feed Button") || game.IsShowing("Monsters Button") || game.IsShowing("Gold Panel"));
  game.Press(OnScreen(HomeSceneController::Find()->monsters[1]->GetNode()));
  // Level 4 comes from the neighbour's data, not from that of the player who visits.
  EXPECT_THAT(game.TextOf("Monster Label"), HasSubstr("Lv. 4"));
  game.Release();

  ASSERT_TRUE(game.Tap("Back Button") && game.WaitUntilAtRest());
  EXPECT_THAT(LivingLineUp(), ElementsAre(0, 1, 2, -1, -1));

  ASSERT_TRUE(visit() && game.Tap("Garden Button") && game.WaitForScene(SceneID::GardenScene));
  // The garden must take over the visit with the same owner, or the player would land in their own
  // garden.
  EXPECT_TRUE(GardenSceneController::isVisiting);
  EXPECT_EQ(GardenSceneController::visitedPlayerId, "neighbour");
  EXPECT_EQ(GardenSceneController::visitedPlayerLevel, 12);
}

}  // namespace
}  // namespace yumblet
