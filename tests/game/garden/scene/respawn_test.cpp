/*
 * Tests how the garden's three monsters are replaced: by the daily renewal, by paying gems, and at
 * midnight while the game runs. The player data holds the present set and the next one, and a
 * respawn moves the next set into the garden. The device remembers which monsters were already
 * delivered, and the alien brings those it does not know. Tests hold back saves, reload in the
 * middle or start shortly before midnight to check that nothing is given or charged twice.
 */
#include "engine/scene/scenes.h"
#include "garden_fixture.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;
using RespawnTest = GardenTest;

// The driver's default start cut down to its date, so adding hours gives moments of the first game
// day.
const DateTime kToday = EngineDriverOptions().start.Date();

struct Absence {
  const char* name;
  int days;
  bool takesNextSet;
  // One charge of the feather goes for each day away, never below zero: 3 - 1 = 2, 3 - 2 = 1, and
  // after 365 days 0.
  int chargesLeft;
};

using DailyRespawnTest = GardenCases<Absence>;

TEST_P(DailyRespawnTest, RenewsTheSetsAndUsesTheFeather) {
  const Absence& absence = GetParam();
  before.activePowderCount = 3;
  // The start of the last cooldown tells when the sets were last renewed; after entering it has to
  // be today.
  before.cooldowns.back().startDate = kToday - std::chrono::days(absence.days);
  ASSERT_TRUE(Enter());

  EXPECT_NE(player.monstersInGardenIds, before.monstersInGardenIds);
  // After one day the prepared next set moves in. After a longer absence that set is out of date
  // too, and the garden gets one that is neither.
  EXPECT_EQ(player.monstersInGardenIds == before.monstersInGardenNextIds, absence.takesNextSet);
  EXPECT_NE(player.monstersInGardenNextIds, before.monstersInGardenNextIds);
  EXPECT_EQ(player.activePowderCount, absence.chargesLeft);
  EXPECT_EQ(Scenes::Find("powder_particle") != nullptr, absence.chargesLeft > 0);
  EXPECT_EQ(player.cooldowns.back().startDate, kToday);
  EXPECT_EQ(MonstersPlaced(), 3);
  // The device has to note the delivered monsters on disk, or they would be delivered again.
  EXPECT_EQ(LocalSaveManager::LoadFromDisk()->lastSpawnedMonstersSlotIds[2], player.monstersInGardenIds[2]);
  ExpectAllSaved();
}

INSTANTIATE_TEST_SUITE_P(After, DailyRespawnTest,
                         testing::Values(Absence{"OneDay", 1, true, 2}, Absence{"TwoDays", 2, false, 1},
                                         Absence{"ThreeDays", 3, false, 0}, Absence{"AYear", 365, false, 0}),
                         kCaseName);

TEST_F(RespawnTest, GemsBuyTheNextSetAndAreTakenOnceItIsSaved) {
  before.playerLevel = 10;
  before.diamonds = 45;
  before.activePowderCount = 1;
  ASSERT_TRUE(Enter() && game->Tap("Respawn Button") && AwaitWindow(*game, "WRespawnMonsters"));
  EXPECT_TRUE(game->IsTextShowing("There are still some monsters left!"));
  // Held before the tap, so that the respawn's own save hangs. The old monsters leave and the
  // spinner shows, but the gems stay at 45 until the save is answered.
  HoldSaves();
  ASSERT_TRUE(game->Tap("Yes Btn"));
  game->Run(4);
  EXPECT_EQ(player.diamonds, 45);
  EXPECT_EQ(MonstersPlaced(), 0);
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 1);

  ReleaseSaves();
  ASSERT_TRUE(AwaitGarden(*game));
  // At this level the respawn costs 30, so 45 leaves 15, which is too little for the second try
  // below.
  EXPECT_EQ(player.diamonds, 15);
  EXPECT_EQ(player.monstersInGardenIds, before.monstersInGardenNextIds);
  // A bought respawn leaves the daily cooldowns alone, so the free one still comes in its time.
  EXPECT_EQ(player.cooldowns, before.cooldowns);
  EXPECT_EQ(Scenes::Find("powder_particle"), nullptr);
  ExpectAllSaved();

  ASSERT_TRUE(game->Tap("Respawn Button") && AwaitWindow(*game, "WRespawnMonsters") && game->Tap("Yes Btn"));
  EXPECT_TRUE(AwaitWindow(*game, "WConfirmation"));
  EXPECT_EQ(player.monstersInGardenIds, before.monstersInGardenNextIds);
}

TEST_F(RespawnTest, AReloadBeforeTheDeliveryDoesNotMakeItFree) {
  ASSERT_TRUE(Enter() && game->Tap("Respawn Button") && AwaitWindow(*game, "WRespawnMonsters") && game->Tap("Yes Btn"));
  // Waits for the moment when the new set is in memory but not yet delivered.
  ASSERT_TRUE(game->RunUntil([&] { return player.monstersInGardenIds != before.monstersInGardenIds; }));
  // The neighbour's catch makes the garden load again within half a second, in the middle of the
  // delivery.
  LogNeighboursCatch(0);
  ASSERT_TRUE(game->RunUntil([] { return Core::Instance().isLoadingScene; }, 0.5F));
  ASSERT_TRUE(AwaitGarden(*game));
  // The price of 20 is still charged, and the caught monster leaves two of three.
  EXPECT_EQ(player.diamonds, before.diamonds - 20);
  EXPECT_EQ(game->TextOf("Monsters Left"), "2/3");
  ExpectAllSaved();
}

TEST_F(RespawnTest, TheAlienGoesThroughTheSlotsInOrder) {
  // Without its noted id the middle monster counts as new, while its neighbours in slots 0 and 2
  // are known.
  device.lastSpawnedMonstersSlotIds[1].reset();
  // Enter would wait until the garden is ready and miss the delivery, so the driver is built and
  // booted by hand.
  game.emplace(GameDriverOptions{.player = before, .local = device});
  ASSERT_TRUE(game->Boot() && game->GoTo(SceneID::GardenScene));
  const auto placed = [](int slot) { return Garden().monstersGOs.at(slot) != nullptr; };
  ASSERT_TRUE(game->RunUntil([] { return Scenes::Find("alien") != nullptr; }));
  EXPECT_TRUE(placed(0));
  EXPECT_FALSE(placed(2)) << "A later slot stood before the new monster was brought";

  // Slot 2 stays empty even at the moment when slot 1 is filled; it follows afterwards.
  ASSERT_TRUE(game->RunUntil([&] { return placed(1); }));
  EXPECT_FALSE(placed(2));
  ASSERT_TRUE(AwaitGarden(*game));
  EXPECT_EQ(MonstersPlaced(), 3);
  EXPECT_EQ(LocalSaveManager::LoadFromDisk()->lastSpawnedMonstersSlotIds[1], player.monstersInGardenIds[1]);
}

TEST_F(RespawnTest, MidnightRespawnsAnIdleGardenOnceEvenDuringADelivery) {
  ASSERT_TRUE(Enter({.start = kToday + 24h - 20s}));
  // Six seconds before midnight leaves enough time to load the scene, but not to finish delivering
  // three monsters.
  ASSERT_TRUE(game->RunUntil([] { return Core::Instance().timeManager->serverTime >= kToday + 24h - 6s; }));
  // Forgets what was delivered, so that loading the garden starts a delivery which midnight then
  // interrupts.
  std::ranges::fill(local.lastSpawnedMonstersSlotIds, std::nullopt);
  ASSERT_TRUE(game->GoTo(SceneID::GardenScene) && AwaitGarden(*game));
  EXPECT_EQ(player.monstersInGardenIds, before.monstersInGardenNextIds);
  EXPECT_EQ(MonstersPlaced(), 3);
  // One step further no alien may be about, as the change of day must not start another delivery.
  game->Step();
  EXPECT_EQ(Scenes::Find("alien"), nullptr);
  ExpectAllSaved();
}

TEST_F(RespawnTest, MidnightBeforeTheFirstRefillDoesNothing) {
  // Without this cooldown there is no earlier refill from which a new day could be reckoned.
  std::erase_if(before.cooldowns, [](const auto& cooldown) { return cooldown.id == CooldownID::PrizeTokenRefill; });
  ASSERT_TRUE(Enter({.start = kToday + 24h - 15s}));
  // Kept across midnight, which comes 15 seconds in: the reference still being set afterwards
  // shows that the scene was not loaded again.
  const Ref<GardenSceneController> garden = Garden();
  game->Run(20);
  EXPECT_TRUE(garden);
  EXPECT_EQ(player.monstersInGardenIds, before.monstersInGardenIds);
}

TEST_F(RespawnTest, MidnightOnAVisitShowsTheOwnersNextSet) {
  ASSERT_TRUE(Enter({.start = kToday + 24h - 15s}) && Visit(kNeighbour));
  EXPECT_EQ(GardenSceneController::monstersInGardenIds[0], "slot0");
  // Passes midnight by about three seconds; the visit must go on, now with the owner's next set.
  game->Run(18);
  EXPECT_TRUE(GardenSceneController::isVisiting);
  EXPECT_EQ(GardenSceneController::monstersInGardenIds[0], "nextSlot0");
}

}  // namespace
}  // namespace yumblet
