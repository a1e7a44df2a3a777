/*
 * Checks how the garden looks and what it lets the player do, at home and on visits. The tests
 * prepare the player or the device flags before Enter, or change `local` afterwards, and then read
 * the camera, the mist, the monsters placed and the visible buttons. Several of them move between
 * the two gardens, because a visit must neither use up nor disturb what belongs to home.
 */
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/garden/ravine/ravine.h"
#include "garden_fixture.h"

namespace yumblet {
namespace {

using GardenViewTest = GardenTest;

TEST_F(GardenViewTest, SwipesGoThroughTheOpenStagesAndNoFurther) {
  before.playerLevel = 10;
  ASSERT_TRUE(Enter({.screen = {720, 1560}}));
  constexpr float kExtraHeight = 1.4F;
  EXPECT_EQ(game->TextOf("Monsters Left"), "5/5");
  EXPECT_EQ(MonstersPlaced(), 5);

  SwipeStage(*game, /*deeper=*/true);
  // At level 10 the second stage is open and the third is not, so the limit at index 1 ends the
  // way down. The tall screen raises that limit by the extra height.
  const float deepest = kExtraHeight - Ravine::maxFollowDistancePerStage[1];
  EXPECT_NEAR(CameraHeight(), deepest, 0.01);
  SwipeStage(*game, /*deeper=*/true);
  EXPECT_TRUE(game->IsTextShowing("Locked!\nReach Lv. 20 to unlock stage 3"));
  EXPECT_NEAR(CameraHeight(), deepest, 0.01);

  // More swipes than there are open stages, so that the view is stopped by the upper end.
  for (int swipe = 0; swipe < 3; ++swipe) SwipeStage(*game, /*deeper=*/false);
  EXPECT_NEAR(CameraHeight(), -kExtraHeight, 0.01);
  SwipeStage(*game, /*deeper=*/true);
  EXPECT_NEAR(CameraHeight(), -Ravine::maxFollowDistancePerStage[0], 0.01);
}

TEST_F(GardenViewTest, AStageWonOnAVisitIsRevealedAtHome) {
  before.playerLevel = 10;
  ASSERT_TRUE(Enter());
  local.justUnlockedStage = true;
  local.lastSpawnedMonstersSlotIds[3].reset();
  ASSERT_TRUE(Visit(kNeighbour));
  game->Run(3);
  // The visit leaves the flag set and the mist in its old place, which keeps the reveal for the
  // return home.
  EXPECT_TRUE(local.justUnlockedStage);
  EXPECT_TRUE(game->CanTap("Btn Shop"));
  EXPECT_EQ(Scenes::Find("mist")->position.y, Ravine::mistPosition[0]);

  ASSERT_TRUE(game->Tap("Back Button") && AwaitGarden(*game));
  EXPECT_FALSE(LocalSaveManager::LoadFromDisk()->justUnlockedStage);
  EXPECT_EQ(Scenes::Find("mist")->position.y, Ravine::mistPosition[1]);
  EXPECT_EQ(MonstersPlaced(), 5);
  EXPECT_TRUE(game->Tap("Btn Shop"));
}

TEST_F(GardenViewTest, TheMenuComesBackAfterARevealWithoutADelivery) {
  before.playerLevel = 20;
  // Set before Enter, so the reveal runs on arrival and hides the menu meanwhile.
  device.justUnlockedStage = true;
  ASSERT_TRUE(Enter());
  EXPECT_FALSE(game->IsShowing("Btn Shop"));
  game->Run(3);
  // Level 20 opens stage 3, so the mist goes away instead of moving down.
  EXPECT_EQ(Scenes::Find("mist"), nullptr);
  EXPECT_TRUE(game->CanTap("Btn Shop"));
}

TEST_F(GardenViewTest, OnlyANeighboursLivingGardenCanBePlayed) {
  ASSERT_TRUE(Enter() && Visit(kNeighbour));
  EXPECT_EQ(game->TextOf("Visited Name"), "Marigold");
  EXPECT_TRUE(game->CanTap("Claw Trigger Button"));
  EXPECT_TRUE(game->IsShowing("HelpToken Panel"));
  EXPECT_FALSE(game->IsShowing("Respawn Button") || game->IsShowing("Upgrades Button BG"));

  ASSERT_TRUE(Visit("stranger"));
  EXPECT_EQ(MonstersPlaced(), 3);
  EXPECT_FALSE(game->IsShowing("Claw Trigger Button") || game->IsShowing("Normal Claw Panel"));

  // This neighbour's data dates from two days before the start of the game, which makes the garden
  // an inactive one.
  ASSERT_TRUE(Visit(kNeighbour, VeteranPlayer(EngineDriverOptions().start - std::chrono::days(2))));
  EXPECT_EQ(MonstersPlaced(), 0);
  EXPECT_TRUE(game->IsShowing("Inactive Info"));
  EXPECT_FALSE(game->IsShowing("Claw Trigger Button") || game->IsShowing("Respawn Info"));

  ASSERT_TRUE(game->Tap("Back Button") && AwaitGarden(*game));
  EXPECT_EQ(MonstersPlaced(), 3);
}

}  // namespace
}  // namespace yumblet
