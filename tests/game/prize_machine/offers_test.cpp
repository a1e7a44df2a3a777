/*
 * Covers what the prize machine offers beside the game itself: the free refill, videos for
 * batteries up to a daily limit, and a video that doubles a prize. The tests start from a battery
 * count that leads to the offer, answer its window or let it lapse, and check what the player owns
 * afterwards.
 */
#include "game/economy/currency_utilities.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "prize_fixture.h"
#include "support/game/journals.h"

namespace yumblet {
namespace {

using namespace testing;

TEST(PrizeOffers, TheLaunchButtonOffersTheFreeRefill) {
  GameDriver game({.player = PlayerWith(0, /*isRefillReady=*/true)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  EXPECT_TRUE(game.IsShowing("Refill Button"));
  // With no battery there is nothing to launch, so the button leads to the refill instead.
  game.Tap("Launch Button");
  ASSERT_TRUE(WaitForWindow(game, "WConfirmation"));
  game.Tap("Yes Btn");
  ASSERT_TRUE(game.RunUntil([] { return playerData.prizeTokens == 15; }));
  EXPECT_FALSE(game.IsShowing("Refill Button"));
  game.ExpectMemoryEqualsCloud();
}

TEST(PrizeOffers, VideosRefillUpToTheDailyLimit) {
  PlayerData player = PlayerWith(0);
  player.catchTokens = 0;
  // The field holds a date and a count in one number, here yesterday's midnight plus 5.
  // Yesterday's count must not weigh on today, so the first window still shows 5 left.
  player.refillBatteriesLimit = (EngineDriverOptions().start.Date() - std::chrono::days(1)).ticks + 5;
  GameDriver game({.player = player});
  ASSERT_TRUE(EnterPrizeMachine(game));
  // With nothing else to do, the window opens by itself the first time.
  for (int left = 5; left > 0; --left) {
    ASSERT_TRUE(WaitForWindow(game, "WNoPrizeBattery"));
    EXPECT_EQ(game.TextOf("Limit Text"), fmt::format("Today's Limit: {}", left));
    game.Tap("Watch Button");
    ASSERT_TRUE(game.RunUntil([] { return playerData.prizeTokens == 2; }));
    game.ExpectMemoryEqualsCloud();
    ASSERT_TRUE(game.WaitUntilAtRest() && PlayBatteriesDown(game));
    game.Run(0.5F);
    // The window may have opened by itself, and then the launch button is not needed.
    if (TopWindow().empty()) game.Tap("Launch Button");
  }
  ASSERT_TRUE(WaitForWindow(game, "WNoPrizeBattery"));
  game.Tap("Watch Button");
  ASSERT_TRUE(WaitForWindow(game, "WInfo"));
  EXPECT_TRUE(game.IsTextShowing("No more offers are available for today."));
  game.Tap("OK Button");
  game.Tap("Shop Button");
  EXPECT_TRUE(WaitForWindow(game, "WShop"));
  EXPECT_EQ(playerData.prizeTokens, 0);
}

TEST(PrizeOffers, OnlyAWatchedVideoDoublesThePrizeUnderTheAdIcon) {
  GameDriver game({.player = PlayerWith(5)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  Core::Instance().analyticsManager->isSending = true;
  for (const int times : {1, 2}) {
    // Copied before the launch, because the next draw puts other prizes in the holes.
    const CurrencyData prize = PrizeMachine().holes.at(AdHole()).prize;
    const int before = CurrencyUtilities::GetOwnedAmount(prize);
    LaunchOver(game, AdHole());
    ASSERT_TRUE(WaitForWindow(game, "WDoublePrize"));
    EXPECT_EQ(game.TextOf("Countdown"), "4");
    // In the first round nobody answers, the offer lapses and the prize counts once.
    if (times == 2) game.Tap("Watch Button");
    ASSERT_TRUE(WaitForPrizeMachine(game, Idle));
    EXPECT_EQ(CurrencyUtilities::GetOwnedAmount(prize), before + times * prize.amount);
    game.ExpectMemoryEqualsCloud();
  }
  EXPECT_THAT(AnalyticsEvents(game, "ad_complete"), ElementsAre(HasSubstr("doublePrizeMachine")));
}

TEST(PrizeOffers, TheAdIconGoesWithTheVideoStopsAfterFiveBallsAndItsKeptSlotOffersNothing) {
  GameDriver game({.player = PlayerWith(5)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  EXPECT_TRUE(game.IsShowing("Ad Icon/Picture"));
  Core::Instance().adsManager->OnRewardedVideoAvailabilityChanged(false);
  game.Run(0.6F);
  EXPECT_FALSE(game.IsShowing("Ad Icon/Picture"));

  ASSERT_TRUE(game.GoTo(SceneID::PrizeMachineScene) && WaitForPrizeMachine(game, Idle));
  EXPECT_TRUE(game.IsShowing("Ad Icon/Picture"));
  // Remembered while the icon still marks it; the next visit shows no icon to find it by.
  const int hole = AdHole();
  PrizeMachineSceneController::sessionGotIntoAdHoleCount = 5;
  ASSERT_TRUE(game.GoTo(SceneID::PrizeMachineScene) && WaitForPrizeMachine(game, Idle));
  EXPECT_FALSE(game.IsShowing("Ad Icon/Picture"));
  LaunchOver(game, hole);
  // Stops at a window as well, so an unwanted offer fails the check below at once instead of
  // running into the time limit.
  ASSERT_TRUE(game.RunUntil([] { return PrizeMachine().gameState == Idle || !TopWindow().empty(); }));
  EXPECT_EQ(TopWindow(), "");
}

}  // namespace
}  // namespace yumblet
