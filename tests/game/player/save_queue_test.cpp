/*
 * Exercises the queue that collects changes and sends them to the cloud in one update, within a
 * booted game whose cloud calls can be made to fail, hang or lose their answer. Entries are
 * queued, the update goes out, and memory and the local file follow only on success. After a
 * connection error the popup leads to a new boot that takes its state from the cloud, so what
 * counts then is what the cloud holds.
 */
#include "game/player/save_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "game/core/game_settings.h"
#include "game/core/time_manager.h"
#include "game/economy/pending_change.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using namespace SaveManager;
using cloud::Fault;

class SaveQueue : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest()); }

  void Disturb(Fault fault) {
    game.faults.Add({.fault = fault, .when = cloud::Calls(cloud::RequestKind::Update, "gold"), .callNumber = 1});
  }

  // As a purchase does it: memory follows the cloud.
  AnyTask SaveGold(int gold) {
    AddToSaveQueue("gold", gold);
    return SaveToFirebaseAllQueued({.immediatelyShowSpinner = true,
                                    .OnCompletedAction = [gold] { playerData.gold = gold; },
                                    .autoSaveLocal = true,
                                    .blockInput = true});
  }

  // Input is free again so that the popup can be tapped, while the spinner stays and the queue is
  // given up. A failing ASSERT in here leaves only this helper, and the calling test goes on.
  void ExpectConnectionErrorAndRetry() {
    game.Run(1.5F);
    EXPECT_TRUE(game.IsTextShowing("Connection Error"));
    EXPECT_EQ(core.blockInput.Count(), 0);
    EXPECT_EQ(core.firebaseManager->SpinnerStack(), 1);
    EXPECT_TRUE(saveQueue.empty());
    game.Tap("Popup Button");
    ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
    game.ExpectMemoryEqualsCloud();
  }

  GameDriver game{{.player = VeteranPlayer()}};
  Core& core = Core::Instance();
};

TEST_F(SaveQueue, EveryKindOfEntryTravelsInOneUpdate) {
  playerData.monsters[7] = {.lvl = 3, .exp = 2};
  AddToSaveQueueMonster(7);
  core.cooldownManager->StartCooldown(CooldownID::Feed, 240);
  AddToSaveQueueCooldown(CooldownID::Feed);
  AddToSaveQueueShard(1, 11);
  AddToSaveQueueShard(4, 44);
  for (const char* id : {"ann", "bob", "cy"}) {
    playerData.neighbours[id] = true;
    AddToSaveQueueNeighbour(id);
  }
  // The later entry for bob has to turn the queued addition into a removal, which leaves ann and
  // cy, a count of 2.
  playerData.neighbours.erase("bob");
  AddToSaveQueueNeighbour("bob");
  AddToSaveQueueMachinesLevel();
  // Changed after it was queued, and still it must reach the cloud, so the levels have to be read
  // when the save goes out.
  playerData.machinesLevel[1] = 1;
  AddToSaveQueue("gold", 1);

  const int callsBefore = game.faults.CallCount();
  SaveGold(2);
  EXPECT_EQ(game.faults.CallCount(), callsBefore + 1);
  EXPECT_EQ(core.blockInput.Count(), 1);
  EXPECT_EQ(playerData.gold, VeteranPlayer().gold);
  ASSERT_TRUE(game.WaitUntilAtRest());

  EXPECT_EQ(playerData.gold, 2);
  EXPECT_EQ(LoadGame(), playerData);
  EXPECT_EQ(playerData.neighborsCount, 2);
  EXPECT_EQ(playerData.shards, VeteranPlayer().shards);
  playerData.shards[1] = 11;
  // With shard 1 put right, shard 4 must be reported as the one difference, which shows that the
  // comparison itself notices mistakes.
  EXPECT_NONFATAL_FAILURE(game.ExpectMemoryEqualsCloud(), "shards/4 is 2 in memory but 44 in the cloud");
  playerData.shards[4] = 44;
  game.ExpectMemoryEqualsCloud();
}

TEST_F(SaveQueue, RefusesUnknownKeysAndIdsThatLeadElsewhere) {
  EXPECT_THROW(AddToSaveQueue("silver", 1), std::invalid_argument);
  for (const char* id : {"", "a/b", "../gold", "a#"}) EXPECT_THROW(AddToSaveQueueNeighbour(id), std::invalid_argument);
  EXPECT_TRUE(saveQueue.empty());
}

TEST_F(SaveQueue, VersionsAlwaysRiseAndEachDateCountsOnce) {
  DateTime& now = core.timeManager->serverTime;
  SaveToFirebaseAllQueued();
  EXPECT_EQ(playerData.dataVersion, now.UnixMilliseconds());
  SaveToFirebaseAllQueued();
  EXPECT_EQ(playerData.dataVersion, now.UnixMilliseconds() + 1);
  playerData.fbId = "42";
  SaveToFirebaseAllQueued();
  SaveToFirebaseAllQueued();
  // With T as the server's milliseconds, the first two saves give T and T + 1. Once fbId is set
  // the next two give T + 2 and T + 3 with the offset on top, added once and not again for the
  // second of them.
  EXPECT_EQ(playerData.dataVersion, now.UnixMilliseconds() + 3 + 990'000'000'000'000);
  EXPECT_EQ(playerData.daysLogin, 1);

  now = now.Date() + std::chrono::days(1);
  SaveToFirebaseAllQueued();
  // Nor does a clock that is set back count a date again.
  now += std::chrono::seconds(-5);
  SaveToFirebaseAllQueued();
  EXPECT_EQ(game.CloudPlayer().daysLogin, 2);
}

TEST_F(SaveQueue, AFailedOrCancelledSaveChangesNothing) {
  for (const Fault fault : {Fault::Fail, Fault::Cancel}) {
    Disturb(fault);
    const AnyTask save = SaveGold(7);
    ExpectConnectionErrorAndRetry();
    EXPECT_TRUE(save.Failed());
    EXPECT_EQ(playerData, VeteranPlayer());
  }
}

TEST_F(SaveQueue, ASaveWhoseAnswerWasLostComesBackFromTheCloud) {
  Disturb(Fault::LoseAnswer);
  SaveGold(7);
  ExpectConnectionErrorAndRetry();
  EXPECT_EQ(playerData.gold, 7);
}

TEST_F(SaveQueue, ASaveThatCarriesAFailedOneLeavesNoFileThatPassesForCurrent) {
  Disturb(Fault::Fail);
  const auto gain = PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::Shop, ItemsSubType::Gold, 5);
  SaveToFirebaseAllQueued({.immediatelyShowSpinner = true});
  // This save takes along the gold that the first one failed to deliver, so the cloud gets it
  // while memory still lacks it. A local file written at that point would pair a current version
  // with the old amount.
  SaveToFirebaseAllQueued({.autoSaveLocal = true});
  ExpectConnectionErrorAndRetry();
  EXPECT_EQ(playerData.gold, VeteranPlayer().gold + 5);
}

TEST_F(SaveQueue, ADeviceThatHasLostTheAccountSavesNothing) {
  game.WriteCloud("player_private/" + game.UserId() + "/lastConnection", "another device");
  ASSERT_TRUE(game.RunUntil([&] { return game.IsTextShowing("Multiple Login"); }, 1));
  const AnyTask save = SaveGold(7);
  game.Run(0.5F);
  EXPECT_TRUE(save.Failed());
  EXPECT_EQ(game.CloudPlayer().gold, VeteranPlayer().gold);
  EXPECT_TRUE(game.IsTextShowing("Multiple Login"));
}

TEST_F(SaveQueue, ASlowSaveShowsThePanelEvenInAPause) {
  Time::scale = 0;
  Disturb(Fault::Hang);
  SaveGold(7);
  // Scaled time stands still here, so the ten seconds before the panel have to be counted without
  // it.
  game.Run(9.9F);
  EXPECT_FALSE(game.IsShowing("Wifi Panel"));
  game.Run(0.2F);
  EXPECT_TRUE(game.IsShowing("Wifi Panel"));
  game.faults.Release();
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_FALSE(game.IsShowing("Wifi Panel"));
  EXPECT_EQ(playerData.gold, 7);
}

TEST_F(SaveQueue, ASaveThatOutlivesItsGameLeavesTheNewOneAlone) {
  Disturb(Fault::Hang);
  SaveGold(7);
  core.firebaseManager->OnReconnectTapped();
  EXPECT_TRUE(SaveGold(8).Failed()) << "The game that is being given up must not save";
  ASSERT_TRUE(game.Boot());

  // These holds belong to the new game. Were the old save to release anything when its answer
  // arrives, one of the counts below would fall under 1.
  const Hold block = core.blockInput.Take();
  const Hold spinner = core.firebaseManager->AddSpinnerStack();
  game.faults.Release();
  // Longer than the ten seconds after which a waiting save shows its panel.
  game.Run(11);
  EXPECT_EQ(playerData.gold, VeteranPlayer().gold);
  EXPECT_EQ(core.blockInput.Count(), 1);
  EXPECT_EQ(core.firebaseManager->SpinnerStack(), 1);
  EXPECT_FALSE(game.IsShowing("Wifi Panel"));
}

TEST_F(SaveQueue, TheSwitchesFakeASlowAndABrokenConnection) {
  GameSettings::addConnectionDelay = true;
  SaveGold(7);
  game.Run(5.9F);
  EXPECT_EQ(game.CloudPlayer().gold, VeteranPlayer().gold);
  ASSERT_TRUE(game.WaitUntilAtRest());

  GameSettings::connectionForceFail = true;
  SaveGold(8);
  ExpectConnectionErrorAndRetry();
  EXPECT_EQ(playerData.gold, 7);
}

TEST(SaveQueueAcrossRuns, ALocalFileFromBetweenTwoSavesOfOneSecondIsNotTakenForCurrent) {
  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [&](GameDriver& game) {
    ASSERT_TRUE(game.Boot());
    SaveToFirebaseAllQueued();
    // The file gets the first save's version and the old gold. The second save's version is just 1
    // higher if no millisecond has passed, and that must be enough for the next run to prefer the
    // cloud.
    SaveGame();
    AddToSaveQueue("gold", 7);
    SaveToFirebaseAllQueued();
    game.Step();
    story.Kill(game);
  });
  story.Play([](GameDriver& game) {
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(playerData.gold, 7);
  });
}

}  // namespace
}  // namespace yumblet
