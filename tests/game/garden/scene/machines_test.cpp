/*
 * Tests the upgrading of the garden's machines through the window that lists them: paying with
 * runes, buying missing ones, the show at the machine and the look it then idles in. The tests tap
 * as a player would and compare the live data with the window's texts, the saved state and the
 * animator's states. Upgrading closes the window, plays the show and opens the window again, so
 * tests await it before the next step. The machine's description is tested without a running game.
 */
#include "engine/scene/scenes.h"
#include "engine/tween/animator.h"
#include "game/garden/machines/machine_description.h"
#include "game/garden/machines/upgrades_controller.h"
#include "garden_fixture.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class MachinesTest : public GardenTest {
 protected:
  // Stops at the first step that fails, so true means that the window was really reached.
  bool OpenMachines() { return game->Tap("Upgrades Button BG") && AwaitWindow(*game, "WMachines"); }
};

TEST_F(MachinesTest, MissingRunesAreBoughtAndSpent) {
  before.machinesLevel[0] = 0;
  // The first level costs {3, 3, 0, 2, 3}. The player lacks two of the first kind and two of the
  // fourth; these four runes cost 8 diamonds, two apiece.
  before.shards = {1, 3, 0, 0, 4};
  ASSERT_TRUE(Enter() && OpenMachines());
  EXPECT_EQ(game->TextOf("Machine 1/Blue Runes"), "1/3");
  EXPECT_EQ(game->TextOf("Machine 1/Upgrade Button"), "Buy");
  EXPECT_EQ(game->TextOf("Machine 3/Locked Info"), "LOCKED!\nReach Lv. 20 to unlock!");

  ASSERT_TRUE(game->Tap("Upgrade Button") && AwaitWindow(*game, "WBuyMissingRunes"));
  EXPECT_EQ(game->TextOf("Missing Red Runes"), "2");
  EXPECT_FALSE(game->IsShowing("Missing Green Runes"));
  // Buying leads back to the list with the runes filled up, and the machine is still at its old
  // level.
  ASSERT_TRUE(game->Tap("Buy Button") && AwaitWindow(*game, "WMachines"));
  EXPECT_THAT(player.shards, ElementsAre(3, 3, 0, 2, 4));
  EXPECT_EQ(player.diamonds, before.diamonds - 8);
  EXPECT_EQ(game->TextOf("Machine 1/Blue Runes"), "3/3");
  // The purchase has to be saved on its own, before any upgrade follows it.
  ExpectAllSaved();

  ASSERT_TRUE(game->Tap("Upgrade Button") && AwaitWindow(*game, "WMachines"));
  ExpectAllSaved();
  EXPECT_THAT(player.shards, ElementsAre(0, 0, 0, 0, 1));
  EXPECT_EQ(game->TextOf("Machine 1/Progress Text"), "1 / 15");
  // The scene keeps levels of its own beside the player's, and they have to follow.
  EXPECT_EQ(GardenSceneController::machinesLevel[0], 1);
  EXPECT_THAT(AnalyticsEvents(*game, "upgrade_machine"), testing::SizeIs(1));
}

TEST_F(MachinesTest, TheShowGoesToTheMachineAndTheListComesBackWhereItWas) {
  before.playerLevel = 20;
  // One machine at the top level of 15, one unbuilt and one that can go from 5 to 6.
  before.machinesLevel = {15, 0, 5};
  before.shards.assign(5, 40);
  ASSERT_TRUE(Enter() && OpenMachines());
  EXPECT_EQ(game->TextOf("Machine 1/Progress Text"), "MAX");
  EXPECT_FALSE(game->IsShowing("Machine 1/Upgrade Button"));
  ASSERT_TRUE(game->ScrollTo("Machine 3/Upgrade Button") && game->Tap("Machine 3/Upgrade Button"));
  game->Run(1);
  // One second in, the camera has gone down to the orb while the label still gives the old level;
  // 1.5 seconds later it gives the new one.
  EXPECT_LT(CameraHeight(), -25);
  EXPECT_TRUE(game->IsTextShowing("Crystal Orb\nLv.5"));
  game->Run(1.5F);
  EXPECT_TRUE(game->IsTextShowing("Crystal Orb\nLv.6"));
  ASSERT_TRUE(AwaitWindow(*game, "WMachines"));
  ExpectAllSaved();
  // Tapped without scrolling again, which proves that the list kept its place.
  EXPECT_TRUE(game->CanTap("Machine 3/Upgrade Button"));
}

TEST_F(MachinesTest, RunesAreSpentOnceWhateverThePlayerDoesDuringTheShow) {
  before.playerLevel = 10;
  before.shards = {5, 8, 3, 5, 5};
  ASSERT_TRUE(Enter() && OpenMachines() && game->Tap("Machine 1/Upgrade Button"));
  // Opens the window again while the show is still running.
  ASSERT_TRUE(OpenMachines());
  // The blue runes are already gone, so the show does not delay the payment and a second purchase
  // cannot count on them.
  EXPECT_EQ(game->TextOf("Machine 2/Blue Runes"), "0/3");

  Core::Instance().LoadScene(SceneID::HomeScene);
  ASSERT_TRUE(game->WaitForScene(SceneID::HomeScene));
  // The price {5, 8, 0, 5, 5} was taken once, and the machine went from level 1 to 2 although the
  // scene was left early.
  EXPECT_THAT(player.shards, ElementsAre(0, 0, 3, 0, 0));
  EXPECT_THAT(player.machinesLevel, ElementsAre(2, 0, 0));
  ExpectAllSaved();
}

TEST_F(MachinesTest, AFailedSaveCostsAndGivesNothing) {
  before.shards.assign(5, 10);
  ASSERT_TRUE(Enter() && OpenMachines());
  // Fails only updates that concern the machines' levels, so booting and other saves go on as
  // usual.
  game->faults.Add({.when = cloud::Calls(cloud::RequestKind::Update, "machinesLevel")});
  ASSERT_TRUE(game->Tap("Upgrade Button"));
  game->Run(5);
  EXPECT_FALSE(IsAnyWindowOpen());
  // The popup is confirmed and the game boots afresh, so the comparison below sees what was really
  // stored.
  ASSERT_TRUE(game->Tap("Popup Button") && game->Boot());
  // The errors logged on the way are expected here and are taken out of the log.
  game->log.TakeErrors();
  EXPECT_EQ(player.shards, before.shards);
  EXPECT_EQ(player.machinesLevel, before.machinesLevel);
}

TEST_F(MachinesTest, AMachineIdlesInItsLookAndShowsOnlyTheChangeOfLook) {
  before.shards.assign(5, 1000);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(Garden().upgradesControllers.at(1)->animator->IsInState("Upgrades 2 idle")) << "Not built yet";
  // The reference is used through the whole loop, which relies on the scene not being loaded again
  // between upgrades.
  const Animator& animator = *Garden().upgradesControllers.at(0)->animator;
  EXPECT_TRUE(animator.IsInState("Upgrades 1 0 idle"));
  for (int level = 2; level <= 11; ++level) {
    SCOPED_TRACE(fmt::format("to level {}", level));
    ASSERT_TRUE(OpenMachines() && game->Tap("Machine 1/Upgrade Button"));
    game->Run(1);
    // Five levels share a look: levels 2 to 5 give 0, 6 to 10 give 1, and 11 gives 2. Reaching 6
    // therefore plays "Upgrades 1 1", while 7 stays in "Upgrades 1 1 idle".
    const int look = (level - 1) / 5;
    const bool changesLook = level == 1 || level == 6 || level == 11;
    EXPECT_TRUE(animator.IsInState(changesLook ? fmt::format("Upgrades 1 {}", look)
                                               : UpgradesController::IdleStateOf(0, level)));
    // The window's return marks the end of the show, after which the machine must idle in its
    // look.
    ASSERT_TRUE(AwaitWindow(*game, "WMachines") && game->Tap("Close Button"));
    EXPECT_TRUE(animator.IsInState(fmt::format("Upgrades 1 {} idle", look)));
  }
}

TEST_F(MachinesTest, AHeldMachineTellsItsLevel) {
  ASSERT_TRUE(Enter());
  SwipeStage(*game, /*deeper=*/false);
  // Press keeps the finger down; the label stays only until the release.
  ASSERT_TRUE(game->Press("Ancient Totem"));
  EXPECT_TRUE(game->IsTextShowing("Ancient Totem\nLv.1"));
  game->Release();
  EXPECT_FALSE(game->IsTextShowing("Ancient Totem"));
}

TEST(MachineDescriptionTest, ShowsTheEffectTheFeatherAndTheNextStep) {
  // No game is started: the description reads the static player data, so setting it is enough.
  PlayerData& player = SaveManager::playerData = VeteranPlayer();
  player.machinesLevel = {0, 0, 1};
  player.activePowderCount = 1;
  EXPECT_THAT(DescribeMachine(0, true), EndsWith("Current Effect:\nnone</color> <color=blue>+1%</color>"));
  // The four chances add up to 100% and the four changes to zero, as the next level only shifts
  // weight from common monsters to rarer ones.
  EXPECT_THAT(DescribeMachine(2, true), EndsWith("</color><#02b229> +Feather Effect:\n"
                                                 "Common: 56.89% <color=red>-0.61%</color>\n"
                                                 "Uncommon: 35.5% <color=blue>+0.50%</color>\n"
                                                 "Rare: 6.6% <color=blue>+0.10%</color>\n"
                                                 "Legendary: 1.01% <color=blue>+0.01%</color></color>"));
}

}  // namespace
}  // namespace yumblet
