/*
 * Plays the garden's tutorials through a driven game and checks what each one leaves in the
 * player's data. The first test spans two launches of one Playthrough, so its second half has to
 * continue from what the first had saved before the kill. The fixture tests change `before` first,
 * because Enter starts the game from it, and then follow a single tutorial.
 */
#include "engine/scene/scenes.h"
#include "garden_fixture.h"
#include "support/game/playthrough.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using GardenTutorialsTest = GardenTest;

TEST(FirstStartTest, ANewPlayerReachesThePrizeMachineAndKeepsTheCatches) {
  const PlayerData& player = SaveManager::playerData;
  Playthrough story;
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.Boot() && PlayFirstCatches(game));
    EXPECT_THAT(player.monstersInGarden, ElementsAre(0, 1, 2, 5, 6, 9));
    EXPECT_EQ(player.playerLevel, 2);
    story.Kill(game);
  });
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.Boot() && AwaitGarden(game));
    for (const int monster : {0, 1, 2}) EXPECT_EQ(player.monsters[monster].exp, 1) << monster;
    EXPECT_EQ(game.TextOf("Monsters Left"), "0/3");

    // The gems are noted before the respawn tutorial, since that respawn must cost none.
    const int gems = player.diamonds;
    ASSERT_TRUE(PlayRespawnTutorial(game));
    EXPECT_THAT(player.monstersInGarden, ElementsAre(21, 7, 2, 5, 6, 9));
    EXPECT_EQ(player.diamonds, gems);
    game.ExpectMemoryEqualsCloud();
    EXPECT_TRUE(FollowStep(game) && game.WaitForScene(SceneID::PrizeMachineScene));
  });
}

TEST_F(GardenTutorialsTest, FreeFeathers) {
  before.activePowder = 0;
  ASSERT_TRUE(Enter() && PlayFreeFeathersTutorial(*game));
  EXPECT_EQ(player.activePowderCount, 3);
  EXPECT_EQ(player.diamonds, before.diamonds);
  EXPECT_NE(Scenes::Find("powder_particle"), nullptr);
  EXPECT_EQ(Garden().machinesButton->scale, Vec2(1));
  ExpectAllSaved();
}

TEST_F(GardenTutorialsTest, FreeClaws) {
  before.gotFreeClaws = false;
  before.superClaws = 0;
  ASSERT_TRUE(Enter());
  // Three failed attempts have to come first, as the free claws are offered to a player who keeps
  // missing.
  for (int failure = 0; failure < 3; ++failure) ASSERT_TRUE(GrabThinAir(*game) && FinishAttempt(*game));
  ASSERT_TRUE(PlayFreeClawsTutorial(*game));
  // Read before the round starts, because starting it spends one of the claws just given and
  // leaves gift - 1.
  const int gift = player.superClaws;
  ASSERT_TRUE(game->RunUntil([] { return Garden().gameState == GardenGameState::Started; }));
  EXPECT_NE(Scenes::Find("claw_super"), nullptr);
  EXPECT_EQ(player.superClaws, gift - 1);
  EXPECT_TRUE(player.gotFreeClaws);
  ExpectAllSaved();
}

TEST_F(GardenTutorialsTest, Upgrades) {
  before.machinesLevel[0] = 0;
  before.shards.assign(5, 20);
  ASSERT_TRUE(Enter() && PlayUpgradesTutorial(*game));
  EXPECT_THAT(player.machinesLevel, ElementsAre(1, 0, 0));
  // The upgrade takes 3, 3, 0, 2 and 3 of the five kinds, so 20 of each become 17, 17, 20, 18 and
  // 17.
  EXPECT_THAT(player.shards, ElementsAre(17, 17, 20, 18, 17));
  ExpectAllSaved();
  EXPECT_TRUE(game->Tap("Btn Shop") && AwaitWindow(*game, "WShop"));
}

}  // namespace
}  // namespace yumblet
