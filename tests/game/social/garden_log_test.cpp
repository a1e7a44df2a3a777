/*
 * Checks the garden log, the list of who caught what in a garden, as it passes between the cloud,
 * the cache on the device and the log window. Catches of other devices are written straight into
 * the cloud, while the player's own go through the save queue. Reboots show what is read again,
 * and claims show what a catch pays. The cache belongs to the local save data, so the tests look
 * at the same list that the game changes.
 */
#include "game/monsters/monster_rules.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/ui/window_manager.h"
#include "social_fixture.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;

class GardenLog : public SocialTest {
 protected:
  // Saves a catch as the garden does.
  bool Catch(const std::string& ownerId = {}) {
    // An empty owner means the player's own garden.
    PublicData().AddToSaveQueueGardenLog(7, "slot", ownerId);
    const AnyTask logged = PublicData().TakeInCatchWhenSaved(SaveManager::SaveToFirebaseAllQueued());
    // The log task must both end and succeed; one that ended in an error makes this false.
    return game.RunUntil([&] { return logged.IsDone(); }) && game.WaitUntilAtRest() && logged.Succeeded();
  }

  void Reboot() {
    // Starts the boot over within the same game, so the log cache on the device outlives it.
    core.firebaseManager->OnReconnectTapped();
    ASSERT_TRUE(game.Boot());
  }

  void OpenLog() {
    game.Step();
    core.windowManager->ShowWindow("WGardenLog");
    game.Run(0.6F);
  }

  std::vector<GardenLogData>& cache = LocalSaveManager::localData.gardenLogs;
};

TEST_F(GardenLog, ACatchInAFullLogDropsTheOldestInTheOwnGardenAndInAVisitedOne) {
  for (const std::string& owner : {ownId, std::string("ann")}) {
    const std::string oldest = WriteCatch(game, owner, owner, 1, 25min);
    // With the oldest at 25 minutes, these 24 fill the log to its limit of 25, and the catch below
    // is one too many.
    for (int age = 24; age > 0; --age) WriteCatch(game, owner, owner, 1, age * 1min);
    PublicData().InitVisitedGardenLog("ann");
    game.Run(0.1F);

    ASSERT_TRUE(Catch(owner));
    const auto& log = owner == ownId ? cache : PublicData().visitedGardenLogs;
    ASSERT_EQ(log.size(), 25);
    // A catch in the own garden is claimed at once, one in Ann's waits for her. The timestamp is
    // compared with itself, as the test can't know it beforehand.
    EXPECT_EQ(log.back(), (GardenLogData{ownId, owner == ownId, 7, "slot", log.back().timestamp}));
    EXPECT_EQ(game.ReadCloud(LogOf(owner)).size(), 25);
    EXPECT_TRUE(game.ReadCloud(oldest).is_null());
  }
  // Only the own log is kept on disk; Ann's was read for the visit.
  EXPECT_EQ(LocalSaveManager::LoadFromDisk()->gardenLogs, cache);
}

TEST_F(GardenLog, ACatchIsTakenInOnceEvenWhenTheClockLagsAnotherCatchers) {
  // A negative age puts Ann's catch five minutes into the future, as if her clock ran ahead.
  WriteCatch(game, ownId, "ann", 1, -5min);
  Reboot();
  ASSERT_TRUE(Catch());
  ASSERT_EQ(cache.size(), 2);
  // The own catch is sorted by its time, before Ann's, although it came later. The reboot must
  // still recognise it and not add it again.
  EXPECT_EQ(cache.front().rodozaz, ownId);
  Reboot();
  EXPECT_EQ(cache.size(), 2);
}

TEST_F(GardenLog, ABootReadsAllAgainOnlyWhileACatchIsUnclaimed) {
  const std::string entry = WriteCatch(game, ownId, "ann", 1, 5min);
  game.Run(0.1F);
  EXPECT_EQ(PublicData().GetGardenLogNotifCount(), 1);

  // The unclaimed entry in the cache makes the next boot read the whole log, which brings in this
  // change.
  game.WriteCloud(entry + "/claimed", true);
  Reboot();
  EXPECT_EQ(PublicData().GetGardenLogNotifCount(), 0);

  // Now that all is claimed, the boot relies on the cache, so this change to an old entry goes
  // unseen and the id stays 1.
  game.WriteCloud(entry + "/monsterId", 2);
  Reboot();
  EXPECT_EQ(cache.at(0).monsterId, 1);
}

TEST_F(GardenLog, SkipsEntriesThatMakeNoSense) {
  const Json sound = {{"rodozaz", "ann"}, {"claimed", false}, {"monsterId", 3}, {"slotId", "s"}};
  // Each flaw spoils one field of the sound entry. Ids run from 0 to 24, so 25 and -1 are just
  // outside. A null in a merge patch removes the key, so that entry has no slotId at all.
  const Json flaws[] = {{{"monsterId", 25}}, {{"monsterId", -1}},   {{"monsterId", "3"}},
                        {{"claimed", 1}},    {{"slotId", nullptr}}, {{"rodozaz", "ann/../bob"}}};
  int number = 100;
  for (const Json& flaw : flaws) {
    Json entry = sound;
    entry.merge_patch(flaw);
    game.WriteCloud(fmt::format("{}/L{}", LogOf(ownId), ++number), entry);
  }
  // Sound values under unusable keys: no number, another letter, and a number too large for 64
  // bits.
  for (const char* key : {"Lx", "M200", "L99999999999999999999"}) game.WriteCloud(LogOf(ownId) + "/" + key, sound);
  game.WriteCloud(LogOf(ownId) + "/L300", "a text");
  // The only entry that is sound in key and value; the number in its key becomes the timestamp.
  game.WriteCloud(LogOf(ownId) + "/L400", sound);
  game.Run(0.1F);
  EXPECT_THAT(cache, ElementsAre(GardenLogData{"ann", false, 3, "s", 400}));
}

TEST_F(GardenLog, ARowWaitsWithDotsForItsCatchersProfile) {
  WriteCatch(game, ownId, "ann", 0, 3h + 5min);
  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Get, "players/ann")});
  OpenLog();
  EXPECT_EQ(game.TextOf("Description"), "..");
  EXPECT_FALSE(game.IsShowing("Claim Button"));

  game.faults.Release();
  game.Run(1);
  EXPECT_EQ(game.TextOf("Description"),
            "<#4c8da0>Ann</color> caught " + MonsterRules::GetDisplayName(MonsterID::Mon0, true));
  EXPECT_EQ(game.TextOf("Time"), "3h ago");
  EXPECT_EQ(game.TextOf("Log Row/Level Text"), "9");
}

TEST_F(GardenLog, AClaimPaysAsACatchDoes) {
  // Enough experience to put monster 0 at its top level, so that catching it pays gold instead. It
  // is saved at once, since memory and cloud are compared at the end.
  player.monsters[0].exp = 100'000;
  SaveManager::AddToSaveQueueMonster(0);
  SaveManager::SaveToFirebaseAllQueued();
  const std::string maxed = WriteCatch(game, ownId, "ann", 0, 2min);
  const std::string first = WriteCatch(game, ownId, "bob", 6, 1min);
  const PlayerData before = player;
  OpenLog();

  for (const int left : {1, 0}) {
    ASSERT_TRUE(game.Tap("Claim Button"));
    ASSERT_TRUE(game.WaitUntilAtRest());
    EXPECT_TRUE(Shows("Your neighbor helped you caught"));
    EXPECT_EQ(PublicData().GetGardenLogNotifCount(), left);
    game.Run(2);
    game.PressBack();
    game.Run(0.6F);
  }
  EXPECT_FALSE(game.IsShowing("Claim Button"));
  EXPECT_EQ(player.monsters[6].exp, 1);
  // Monster 6 is the first of its kind and is announced as new; monster 0 was owned before.
  EXPECT_THAT(LocalSaveManager::localData.newMonsterNotifs, ElementsAre(MonsterID::Mon6));
  EXPECT_EQ(player.gold, before.gold + MonsterRules::GetMaxLvlRefundGold(MonsterRules::GetRarity(0)));
  EXPECT_EQ(player.totalExp, before.totalExp + MonsterRules::GetCaughtExp(MonsterID::Mon0) +
                                 MonsterRules::GetCaughtExp(MonsterID::Mon6));
  // The public profile has to follow the experience that the claims brought.
  EXPECT_EQ(PublicData().ProfileOrDefault(ownId).totalExp, player.totalExp);
  EXPECT_EQ(game.ReadCloud(maxed + "/claimed"), true);
  EXPECT_EQ(game.ReadCloud(first + "/claimed"), true);
  game.ExpectMemoryEqualsCloud();
}

TEST_F(GardenLog, AFailedClaimStaysOpen) {
  WriteCatch(game, ownId, "ann", 6, 1min);
  OpenLog();
  // Only the write that marks the entry as claimed fails.
  game.faults.Add({.when = Calls(RequestKind::Update, "claimed")});
  game.Tap("Claim Button");
  ASSERT_TRUE(AnswerDialog(game, "Connection Error", "Popup Button") && game.Boot());
  EXPECT_EQ(PublicData().GetGardenLogNotifCount(), 1);
  // Nothing may be paid for a claim that wasn't saved, or claiming again after the boot would pay
  // twice.
  EXPECT_EQ(player.monsters[6].exp, 0);
}

}  // namespace
}  // namespace yumblet
