/*
 * Buys, refuses and refills things in the shop window and follows the two tutorials that give
 * something away there. A typical test boots with a prepared player, opens the shop, goes through
 * the confirmation or info window that a button brings, and returns to the shop. It then compares
 * the player in memory with the cloud, so that a price or a reward applied on one side alone is
 * noticed.
 */
#include "economy_test.h"
#include "engine/scene/scenes.h"
#include "game/economy/shop/w_shop.h"
#include "game/player/cooldown_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/garden_steps.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

TEST(Shop, SellsPacksAndPrizeBatteriesOnlyUpToTheCap) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot() && OpenShop(game));
  // Answering "No" must cost nothing: the ultra claws are still 0 at the end, and the gems show
  // the price of the other three purchases only.
  game.Tap("Buy Ultra Claw Button");
  ASSERT_TRUE(AwaitWindow(game, "WConfirmation"));
  EXPECT_TRUE(game.IsTextShowing("Are you sure you want to buy 3 Ultra Claw?"));
  game.Tap("No Btn");

  // The confirmation lies over the shop, so each round waits until the shop is the active window
  // again.
  for (const char* button : {"Buy Super Claw Button", "Buy Help Battery Button", "Buy Prize Battery Button"}) {
    ASSERT_TRUE(AwaitWindow(game, "WShop") && BuyInShop(game, button) && game.WaitUntilAtRest());
  }
  game.Run(2);
  EXPECT_EQ(game.TextOf("WShop/Diamond Panel"), "40");
  EXPECT_EQ(Player().superClaws, 5);
  EXPECT_EQ(Player().ultraClaws, 0);
  EXPECT_EQ(Player().helpTokens, 17);
  EXPECT_EQ(Player().prizeTokens, 15);
  EXPECT_EQ(SaveManager::LoadGame(), Player());
  game.ExpectMemoryEqualsCloud();
}

TEST(Shop, AFailedSaveTakesAndGivesNothing) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot() && OpenShop(game));
  game.faults.Add({.when = Calls(RequestKind::Update, "diamonds")});
  ASSERT_TRUE(BuyInShop(game, "Buy Feather 3 Button"));
  // Checked before and after the retry: neither the failed save nor the recovery from it may take
  // the gems or start the feather.
  EXPECT_EQ(Player().diamonds, 100);
  ASSERT_TRUE(Retry(game));
  EXPECT_EQ(Player().diamonds, 100);
  EXPECT_EQ(Player().activePowderCount, 0);
  game.ExpectMemoryEqualsCloud();
}

TEST(Shop, AFeatherRedrawsTheNextMonstersAndBarsASecond) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot() && OpenShop(game));
  // This has to be a copy, because the purchase replaces the list that it is compared with.
  const std::vector<std::string> oldIds = Player().monstersInGardenNextIds;
  ASSERT_TRUE(BuyInShop(game, "Buy Feather 1 Button") && game.WaitUntilAtRest());
  EXPECT_EQ(Player().gold, 700);
  EXPECT_EQ(Player().activePowder, 1);
  EXPECT_THAT(Player().monstersInGardenNextIds, testing::Each(testing::Not(testing::AnyOfArray(oldIds))));
  EXPECT_EQ(game.TextOf("Buy Feather 1 Button"), "ACTIVATED");
  EXPECT_EQ(game.TextOf("Red Feather Entry/Charges"), "3");
  game.ExpectMemoryEqualsCloud();

  game.Tap("Red Feather Entry");
  game.Run(0.5F);
  EXPECT_TRUE(game.IsTextShowing("+0.5%"));
  // A different feather is refused as well, since only one can be active at a time. The window
  // also takes away the hint opened above.
  game.Tap("Buy Feather 2 Button");
  ASSERT_TRUE(AwaitWindow(game, "WInfo"));
  EXPECT_TRUE(game.IsTextShowing("A Magic Feather is already active"));
  EXPECT_FALSE(game.IsTextShowing("+0.5%"));
}

TEST(Shop, AShortBalanceLeadsToItsSection) {
  PlayerData player = Customer();
  player.diamonds = 12;
  GameDriver game({.player = player});
  ASSERT_TRUE(game.Boot());
  // One more than the 12 that the customer has, so the check fails and offers the way to the shop.
  EXPECT_FALSE(Items().HasAmountShowInsufficientWindow(ItemsSubType::CatchToken, 13));
  ASSERT_TRUE(AwaitWindow(game, "WConfirmation") && game.Tap("Yes Btn") && AwaitWindow(game, "WShop"));
  game.Run(0.5F);
  // The section comes a little below the top, under the end of the one before it.
  EXPECT_TRUE(game.IsShowing("Batteries Section/Header") && game.IsShowing("Buy Super Claw Button"));
  EXPECT_FALSE(game.IsShowing("Claws Section/Header"));
  EXPECT_TRUE(Core::Instance().tutorialManager->hand->IsActiveInHierarchy());

  // The open shop scrolls instead of opening again.
  game.Tap("Buy Catch Battery Button");
  // The battery costs 20 gems and the player has 12, so this time the shop leads on to its gems.
  ASSERT_TRUE(AwaitWindow(game, "WConfirmation"));
  EXPECT_TRUE(game.IsTextShowing("Current: 12\nNeeded: 20"));
  ASSERT_TRUE(game.Tap("Yes Btn") && AwaitWindow(game, "WShop"));
  EXPECT_TRUE(game.CanTap("Buy diamonds_small Button"));
  // A second shop lying over the first would pass the checks above, so the windows are counted.
  EXPECT_EQ(Scenes::FindAllOfType<WShop>().size(), 1U);
}

TEST(Shop, RefillsPrizeBatteriesOnceInSevenHours) {
  PlayerData player = Customer();
  std::erase_if(player.cooldowns, [](const auto& cooldown) { return cooldown.id == CooldownID::PrizeTokenRefill; });
  // The refill was last used eight hours before the start and takes 420 minutes, which is seven
  // hours, so it has been ready for an hour. The old entry is erased first to leave one for this
  // id.
  player.cooldowns.push_back({CooldownID::PrizeTokenRefill, EngineDriverOptions().start - std::chrono::hours(8), 420});
  player.prizeTokens = 15;
  GameDriver game({.player = player});
  ASSERT_TRUE(game.Boot() && OpenShop(game) && game.ScrollTo("Refill Button"));
  // Presses the refill button, expects the given window and text, answers with the given button
  // and waits for the shop to return. It gives false at the first step that fails.
  const auto refillAnswers = [&](std::string_view window, std::string_view text, std::string_view button) {
    return game.Tap("Refill Button") && AwaitWindow(game, window) && game.IsTextShowing(text) && game.Tap(button) &&
           AwaitWindow(game, "WShop") && game.WaitUntilAtRest();
  };
  // This refusal must not start the cooldown, or the refill below would be turned down.
  EXPECT_TRUE(refillAnswers("WInfo", "Your batteries are full", "OK Button"));

  // Leaves 15 - 12 = 3 batteries, enough to be asked before they are topped up.
  Items().Subtract(AcquisitionKind::Soft, TransactionContext::LaunchBall, ItemsSubType::PrizeToken, 12, false);
  EXPECT_TRUE(refillAnswers("WConfirmation", "You still have some batteries", "Yes Btn"));
  EXPECT_EQ(Player().prizeTokens, 15);
  EXPECT_NEAR(Core::Instance().cooldownManager->GetCooldown(CooldownID::PrizeTokenRefill), 420 * 60, 5);
  game.ExpectMemoryEqualsCloud();
  // The batteries are full again as well, so this answer shows that the cooldown is looked at
  // before the fullness.
  EXPECT_TRUE(refillAnswers("WInfo", "Please wait for the cooldown", "OK Button"));
}

// Plays the tutorial to its end. In both, the fourth step points at the gift.
void TakeGift(GameDriver& game, std::string_view tutorialId, std::string_view gift, std::string_view other) {
  ASSERT_TRUE(game.Boot() && game.GoTo(SceneID::GardenScene) && FollowTutorial(game, tutorialId, {}, 3));
  EXPECT_EQ(game.TextOf(gift), "FREE");
  // While the tutorial points at the gift, another purchase, the close button and the back key
  // must all leave the shop open. Whether the taps land does not matter, so their results are not
  // checked.
  game.Tap(other);
  game.Tap("WShop/Close Button");
  game.PressBack();
  game.Run(1);
  ASSERT_TRUE(Windows().IsWindowCurrentlyActive("WShop"));

  ASSERT_TRUE(game.Tap(gift) && AwaitWindow(game, "WConfirmation") && game.Tap("Yes Btn"));
  ASSERT_TRUE(FollowTutorial(game, tutorialId, {}, 4));
  // The button shows its price again once the gift is taken, so it cannot be had for nothing
  // twice.
  EXPECT_NE(game.TextOf(gift), "FREE");
  ASSERT_TRUE(FollowTutorial(game, tutorialId));
  game.Run(3);
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(Player().diamonds, 100);
  game.ExpectMemoryEqualsCloud();
}

TEST(Shop, GivesTheTutorialsFeatherAndNothingElse) {
  PlayerData player = Customer();
  player.activePowder = 0;
  GameDriver game({.player = player, .local = DeliveredTo(player)});
  TakeGift(game, "free_feathers", "Buy Feather 2 Button", "Buy Feather 3 Button");
  EXPECT_EQ(GardenSceneController::activePowderCount, 3);
  EXPECT_TRUE(TutorialManager::isFeatherEverUsed);
}

TEST(Shop, GivesTheTutorialsClawsAndNothingElse) {
  PlayerData player = Customer();
  player.gotFreeClaws = false;
  GameDriver game({.player = player, .local = DeliveredTo(player)});
  // This count is static and not part of the saved player, so it is set directly, before TakeGift
  // boots the game.
  GardenSceneController::sessionConsecutiveFailCount = 10;
  TakeGift(game, "free_claws", "Buy Super Claw Button", "Buy Ultra Claw Button");
  // The last step starts an attempt with one of the five.
  EXPECT_EQ(Player().superClaws, 4);
  EXPECT_TRUE(Player().gotFreeClaws);
}

}  // namespace
}  // namespace yumblet
