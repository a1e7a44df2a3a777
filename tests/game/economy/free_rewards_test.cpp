/*
 * Tests the three free rewards of the shop: who sees them, the order in which they are claimed,
 * and their renewal every eight hours. The state lives in the player data as the start of the
 * period, the list of prizes and the number already claimed. The tests reach a new period by
 * setting dates, staying away or moving the server clock, and compare memory with the cloud at the
 * end of a claim.
 */
#include "economy_test.h"
#include "game/core/time_manager.h"
#include "game/economy/currency_utilities.h"
#include "game/economy/shop/w_shop.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;

// The driver's day begins at 09:00, in the period from 08:00 to 16:00.
const DateTime kPeriodStart = EngineDriverOptions().start - 1h;

bool Watch(GameDriver& game, int slot) {
  // Read before the tap, as the claim is recognised by the change of this number. Slots count from
  // 0 and buttons from 1.
  const int claimed = Player().freeRewardsIdx;
  const std::string button = fmt::format("Free Reward {} Button", slot + 1);
  return game.Tap(button) && game.RunUntil([&] { return Player().freeRewardsIdx != claimed; });
}

TEST(FreeRewards, AreOfferedByLevelLastPurchaseAndPeriod) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  const DateTime now = Core::Instance().timeManager->serverTime;
  // A purchase exactly 168h old still hides the rewards. After a recent one, a period begun 7h ago
  // stays visible and one begun 8h ago does not. With all three claimed, 8h is not yet enough for
  // new ones, but 999h is.
  const struct {
    int level;
    TimeSpan sincePurchase, sincePeriod;
    int claimed;
    bool isVisible, isAvailable;
  } cases[] = {
      {9, 999h, 999h, 0, false, false}, {10, 999h, 999h, 3, true, true}, {10, 168h, 999h, 0, false, false},
      {10, 1h, 7h, 2, true, true},      {10, 1h, 8h, 0, false, false},   {10, 999h, 8h, 3, true, false},
  };
  for (const auto& each : cases) {
    // The difference of the pointers is the index of the case, which is printed on failure.
    SCOPED_TRACE(&each - cases);
    Player().playerLevel = each.level;
    Player().lastPurchaseDate = (now - each.sincePurchase).ticks;
    Player().freeRewardsLastGenerated = (now - each.sincePeriod).ticks;
    Player().freeRewardsIdx = each.claimed;
    EXPECT_EQ(WShop::IsFreeRewardsVisible(), each.isVisible);
    EXPECT_EQ(WShop::IsFreeRewardsAvailable(), each.isAvailable);
  }
}

TEST(FreeRewards, AreClaimedInOrderAndRenewedWhileTheShopIsOpen) {
  GameDriver game({.player = Customer(12)});
  ASSERT_TRUE(game.Boot() && OpenShop(game) && game.WaitUntilAtRest());
  EXPECT_EQ(Player().freeRewardsLastGenerated, kPeriodStart.ticks);
  // The game starts at 09:00 and the period ends at 16:00, so a little under seven hours remain.
  EXPECT_THAT(game.TextOf("Reset Text"), HasSubstr("6h:59m"));

  // A video that is closed early pays nothing.
  game.Run(2);
  game.Tap("Free Reward 1 Button");
  game.Run(1);
  game.Tap("Video Sheet/Close Button");
  game.Run(6);
  EXPECT_EQ(Player().freeRewardsIdx, 0);

  for (int slot = 0; slot < 3; ++slot) {
    const CurrencyData prize = CurrencyUtilities::ParseSingle(Player().freeRewardsList.at(slot));
    const int owned = CurrencyUtilities::GetOwnedAmount(prize);
    // Only the next reward can be claimed, so a locked one is on show until the last slot's turn.
    EXPECT_EQ(game.IsTextShowing("LOCKED"), slot < 2);
    ASSERT_TRUE(Watch(game, slot) && game.WaitUntilAtRest());
    EXPECT_EQ(CurrencyUtilities::GetOwnedAmount(prize), owned + prize.amount);
    EXPECT_THAT(game.TextOf(fmt::format("Free Reward {}/Status", slot + 1)), HasSubstr("CLAIMED"));
    game.Run(2);
  }
  EXPECT_FALSE(WShop::IsFreeRewardsAvailable());

  // Leads past 16:00, where the next period starts eight hours after the first. The open shop
  // keeps this absence from restarting the game.
  game.StayAway(7h);
  game.Run(2);
  EXPECT_EQ(Player().freeRewardsLastGenerated, (kPeriodStart + 8h).ticks);
  EXPECT_TRUE(game.CanTap("Free Reward 1 Button"));
  game.ExpectMemoryEqualsCloud();
}

TEST(FreeRewards, APeriodThatEndsDuringAClaimStillPaysTheClaimedItem) {
  GameDriver game({.player = Customer(12)});
  ASSERT_TRUE(game.Boot() && OpenShop(game) && game.WaitUntilAtRest());
  const CurrencyData prize = CurrencyUtilities::ParseSingle(Player().freeRewardsList.at(0));
  // Delays the answer to the first update of the gold by five seconds, so that the claim is still
  // being saved when the period ends.
  game.faults.Add({.fault = Fault::Late, .when = Calls(RequestKind::Update, "gold"), .callNumber = 1, .delay = 5s});
  game.Run(2);
  ASSERT_TRUE(Watch(game, 0));
  // Moves the clock directly, so the game keeps running and the renewal falls into the middle of
  // the claim.
  Core::Instance().timeManager->serverTime += 7h;
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(Player().freeRewardsIdx, 0);
  // The renewal has set the count back to 0, yet the prize of the old list is paid. The check
  // relies on that first prize being gold.
  EXPECT_EQ(Player().gold, 1000 + prize.amount);
  game.ExpectMemoryEqualsCloud();
}

}  // namespace
}  // namespace yumblet
