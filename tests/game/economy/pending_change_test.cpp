/*
 * Checks balance changes that are saved before the player sees them. Gain, Cost and Experience
 * make a pending change, a save carries it to the cloud and the local file, and Settle brings it
 * into the balance in memory. Until then memory lags behind the saved copies, and the tests check
 * that no order of saves, settlements and failures loses a change or counts it twice.
 */
#include <limits>

#include "economy_test.h"

namespace yumblet {
namespace {

using enum ItemsSubType;

TEST(PendingChange, LaterSavesAndTheLocalFileCountItIn) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  const PendingChange gold = Gain(Gold, 500), blue = Gain(BlueShard, 3), experience = PendingChange::Experience(2);
  Save(game);

  // Another flow runs from start to end before the first is shown.
  const std::vector later{Cost(Gold, 100), Cost(RedShard, 4), PendingChange::Experience(1)};
  Save(game);
  // Only the later changes settle, so memory has 1000 - 100 = 900 gold, while both saved copies
  // must have 1000 + 500 - 100 = 1400.
  for (const PendingChange& change : later) change.Settle();
  SaveManager::SaveGame();

  EXPECT_EQ(Player().gold, 900);
  for (const PlayerData& copy : {game.CloudPlayer(), SaveManager::LoadGame().value()}) {
    EXPECT_EQ(copy.gold, 1400);
    EXPECT_EQ(copy.shards, (std::vector{13, 10, 10, 6, 10}));
    EXPECT_EQ(copy.experience, 3);
  }
  // Gold is settled twice on purpose; a second effect would make 1900 against the cloud's 1400.
  for (const PendingChange& change : {gold, blue, experience, gold}) change.Settle();
  game.ExpectMemoryEqualsCloud();
}

TEST(PendingChange, ACostCannotBeSpentTwiceNorAGainBeforeItIsShown) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  const PendingChange cost = Cost(Diamond, 70), gain = Gain(Diamond, 500);
  Save(game);
  // The amount shown stays at 100, but only 100 - 70 = 30 can be spent: a pending cost counts at
  // once, a pending gain not yet.
  EXPECT_EQ(Items().GetAmount(Diamond), 100);
  EXPECT_TRUE(Items().HasAmount(Diamond, 30));
  EXPECT_FALSE(Items().HasAmount(Diamond, 31));
}

TEST(PendingChange, GainsStopAtTheCapsTogether) {
  constexpr int kLimit = std::numeric_limits<int>::max();
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  const std::vector gains{Gain(PrizeToken, 2), Gain(PrizeToken, 2), Gain(Gold, kLimit), Gain(Gold, kLimit)};
  // A gain is cut when it is made, counting the gains still pending: 12 + 2 leaves room for 1
  // below the cap of 15.
  EXPECT_EQ(gains[1].Amount(), 1);
  Save(game);
  gains[1].Increase(5);
  Save(game);
  for (const PendingChange& gain : gains) gain.Settle();
  EXPECT_EQ(Player().prizeTokens, 15);
  EXPECT_EQ(Player().gold, kLimit);
  game.ExpectMemoryEqualsCloud();
}

TEST(PendingChange, ADroppedOneSettlesWhenItsSaveHasSucceeded) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Update, "gold")});
  // The handle is dropped at once, so nobody can call Settle and the save has to do it.
  std::ignore = Gain(Gold, 50);
  // Enough for a level, which must come although nothing flies to a bar.
  std::ignore = PendingChange::Experience(21);
  SaveManager::SaveToFirebaseAllQueued();
  game.Run(2);
  EXPECT_EQ(Player().gold, 1000);

  game.faults.Clear();
  game.faults.Release();
  game.Run(0.1F);
  EXPECT_EQ(Player().gold, 1050);
  EXPECT_EQ(SaveManager::LoadGame()->gold, 1050);
  ASSERT_TRUE(DismissLevelUp(game));
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(Player().playerLevel, 9);
  game.ExpectMemoryEqualsCloud();
}

TEST(PendingChange, AFailedOrOutdatedOneDoesNothing) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  const PendingChange saved = Gain(Diamond, 7);
  Save(game);
  game.faults.Add({.when = Calls(RequestKind::Update, "gold")});
  const PendingChange failed = Gain(Gold, 50);
  Save(game);
  failed.Settle();
  EXPECT_EQ(Player().gold, 1000);

  ASSERT_TRUE(Retry(game));
  // This handle dates from before the retry. Its 7 gems must count once, giving 107 and not 114.
  saved.Settle();
  EXPECT_EQ(Player().diamonds, 107);
  EXPECT_EQ(Player().gold, 1000);
  game.ExpectMemoryEqualsCloud();
}

TEST(PendingChange, AGainWhoseAnswerWasLostOutlivesASaveBehindThePopup) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  game.faults.Add({.fault = Fault::LoseAnswer, .when = Calls(RequestKind::Update, "gold"), .callNumber = 1});
  const PendingChange gain = Gain(Gold, 50);
  Save(game);
  // Memory still has 1000 gold here, and this save must not put that over the 1050 which the cloud
  // already holds.
  Save(game, {.autoSaveLocal = true});
  ASSERT_TRUE(Retry(game));
  EXPECT_EQ(Player().gold, 1050);
  game.ExpectMemoryEqualsCloud();
}

}  // namespace
}  // namespace yumblet
