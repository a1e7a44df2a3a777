/*
 * Follows a feeding from the tap on the button to the summary window, and on through its cooldown,
 * its videos and its interruptions. The harvest is saved to the cloud as soon as the items appear,
 * but the runes in memory grow only as the items are picked up, so the tests compare the two at
 * different moments. Most expectations rest on Feeder, whose level 1 monsters give the same
 * harvest at each meal.
 */
#include <set>

#include "game/economy/currency_data.h"
#include "game/home/home_scenery.h"
#include "game/home/produced_item_controller.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "game/services/analytics_manager.h"
#include "home_fixture.h"
#include "support/game/journals.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;
using cloud::Fault;
using testing::ElementsAre;

// At level 1 these produce a blue rune, a green one and another green one.
PlayerData Feeder() { return PlayerWithHome({0, -1, 1, -1, 3}); }

const std::vector<int>& Runes() { return SaveManager::playerData.shards; }
const std::vector kUnfed{2, 2, 2, 2, 2};
// One meal adds one blue rune at index 0 and two green ones at index 1, so 2 and 2 become 3 and 4,
// and after another meal 4 and 6.
const std::vector kFedOnce{3, 4, 2, 2, 2};
const std::vector kFedTwice{4, 6, 2, 2, 2};

// The cooldown is kept in seconds.
double MinutesToWait() { return Core::Instance().cooldownManager->GetCooldown(CooldownID::Feed) / 60; }

bool AwaitItems(GameDriver& game) {
  return game.RunUntil([] { return ProducedItemController::totalItems > 0; });
}

// Works only while the cooldown is running and videos are left for the day, since otherwise the
// feed button does not open the confirmation. On success no window is left open, so calls can
// follow one another.
bool ShortenTheWait(GameDriver& game) {
  return game.Tap("Feed Button") && AwaitWindow(game, "WConfirmation") && game.Tap("Yes Btn") &&
         WatchVideoToItsEnd(game) && game.IsTextShowing("Yay! Feed cooldown reduced by 30 minutes!") &&
         game.Tap("OK Button") && AwaitNoWindow(game);
}

TEST(Feeding, ItemsAreSavedAtOnceAndCreditedWhenPickedUp) {
  GameDriver game({.player = Feeder()});
  ASSERT_TRUE(Arrive(game));
  // Sending is switched on so that the feed events can be found at the end.
  Core::Instance().analyticsManager->isSending = true;

  ASSERT_TRUE(game.Tap("Feed Button") && AwaitItems(game));
  EXPECT_FALSE(game.IsShowing("Feed Button") || game.IsShowing("Menu Button"));
  // The cloud has the full harvest while memory still shows none of it, even two seconds later.
  EXPECT_EQ(game.CloudPlayer().shards, kFedOnce);
  game.Run(2);
  EXPECT_EQ(Runes(), kUnfed);
  const auto items = Scenes::FindAllOfType<ProducedItemController>();
  ASSERT_EQ(items.size(), 3);
  for (const auto* item : items) EXPECT_TRUE(HomeScenery::kYard.Contains(item->GetNode().position));

  // The view is moved to the item first, as it may lie beyond the edge of the screen, where a tap
  // would not reach it.
  Camera::Main()->GetNode().position.x = items[0]->GetNode().position.x;
  game.TapAt(OnScreen(items[0]->GetNode()));
  EXPECT_EQ(Runes()[0], 3);

  // No other item is tapped. The rest are picked up by themselves before the summary opens.
  ASSERT_TRUE(AwaitWindow(game, "WFeedSummary"));
  EXPECT_EQ(Runes(), kFedOnce);
  EXPECT_EQ(SaveManager::LoadGame()->shards, kFedOnce);
  EXPECT_THAT(AnalyticsEvents(game, "feed_monster"),
              ElementsAre("feed_monster Mon0", "feed_monster Mon1", "feed_monster Mon3"));
  game.ExpectMemoryEqualsCloud();
}

TEST(Feeding, AMonsterProducesOnlyWhatItsLevelHasUnlocked) {
  PlayerData player = Feeder();
  player.monsters[0].lvl = 3;
  GameDriver game({.player = player});
  ASSERT_TRUE(Arrive(game));
  std::set<std::string> produced;
  // What a monster produces is drawn anew at each call, so many draws are needed to meet every
  // possibility. The set drops the repeats and sorts the rest, which allows an exact comparison.
  for (int meal = 0; meal < 100; ++meal) {
    const CurrencyData item = HomeSceneController::Find()->monsters[0]->GetItemProduced();
    produced.insert(fmt::format("{} {}", item.amount, item.name));
  }
  EXPECT_THAT(produced, ElementsAre("1 blue", "2 blue", "2 gold"));
}

TEST(Feeding, VideosShortenTheWaitUpToTheDailyLimitAndItAllSurvivesRestarts) {
  Playthrough story;
  const auto feed = [](GameDriver& game) {
    return FeedMonsters(game) && game.Tap("WFeedSummary/Close Button") && AwaitNoWindow(game);
  };
  story.Play({.player = Feeder()}, [&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game) && feed(game));
    // Eight videos of 30 minutes take away the whole wait of 240, so the next feeding works at
    // once.
    for (int video = 0; video < 8; ++video) ASSERT_TRUE(ShortenTheWait(game));
    ASSERT_TRUE(feed(game) && ShortenTheWait(game));
    story.Kill(game);
  });
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game));
    EXPECT_EQ(Runes(), kFedTwice);
    // The ninth video came after the second feeding, and 240 - 30 = 210 minutes must have survived
    // the kill.
    EXPECT_NEAR(MinutesToWait(), 210, 1);
    // The tenth video is the last of the day. The button now opens a plain notice instead of the
    // offer, and 180 minutes remain, which the three hours below use up exactly.
    ASSERT_TRUE(ShortenTheWait(game) && game.Tap("Feed Button") && AwaitWindow(game, "WInfo"));
    EXPECT_TRUE(game.IsTextShowing("to feed your monsters again!"));
    game.ExpectMemoryEqualsCloud();
  });
  story.PassTime(3h);
  story.Play([&](GameDriver& game) { ASSERT_TRUE(Arrive(game) && feed(game)); });
  story.PassTime(4h);
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game) && feed(game));
    // Four meals in all, so 2 + 4 = 6 blue runes and 2 + 8 = 10 green ones.
    EXPECT_THAT(Runes(), ElementsAre(6, 10, 2, 2, 2));
    game.ExpectMemoryEqualsCloud();
  });
}

TEST(Feeding, ItemsLeftLyingAreNeverLost) {
  Playthrough story;
  story.Play({.player = Feeder()}, [&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game) && game.Tap("Feed Button") && AwaitItems(game));
    story.Kill(game);
  });
  // Five hours are more than the wait of four, so the second feeding needs no videos.
  story.PassTime(5h);
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game));
    EXPECT_EQ(Runes(), kFedOnce);
    ASSERT_TRUE(game.Tap("Feed Button") && AwaitItems(game));
    // Leaving the scene credits the items still on the ground, and the static count must return to
    // zero for the next scene.
    ASSERT_TRUE(game.GoTo(SceneID::HomeScene) && game.WaitUntilAtRest());
    EXPECT_EQ(Runes(), kFedTwice);
    EXPECT_EQ(ProducedItemController::totalItems, 0);
    game.ExpectMemoryEqualsCloud();
  });
}

TEST(Feeding, ASlowSaveHoldsTheItemsBackAndAFailedOneCostsNothing) {
  GameDriver game({.player = Feeder()});
  ASSERT_TRUE(Arrive(game));
  game.faults.Add({.fault = Fault::Hang, .when = cloud::Calls(cloud::RequestKind::Update, "cooldowns")});
  game.Tap("Feed Button");
  game.Run(3);
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 1);
  EXPECT_EQ(ProducedItemController::totalItems, 0);

  // The rule is cleared before the held request fails, so that the saves after the restart do not
  // hang as well.
  game.faults.Clear();
  game.faults.FailHeld();
  ASSERT_TRUE(game.Tap("Popup Button"));
  game.Run(1);
  ASSERT_TRUE(Arrive(game));
  EXPECT_EQ(Runes(), kUnfed);
  // Feeding works right away, because the failed save did not start the cooldown.
  ASSERT_TRUE(FeedMonsters(game));
  EXPECT_EQ(Runes(), kFedOnce);
}

TEST(Feeding, NeedsMonstersThatHaveLoaded) {
  GameDriver game({.player = Feeder()});
  ASSERT_TRUE(Arrive(game));
  HomeSceneController& home = *HomeSceneController::Find();
  SaveManager::playerData.monstersInHome[1] = 2;
  home.InstantiateMonsters();
  // Called directly and without running the game in between, so monster 2 is still loading. The
  // click must be dropped without starting the cooldown.
  home.OnButtonClick("feed");
  EXPECT_EQ(MinutesToWait(), 0);

  std::ranges::fill(SaveManager::playerData.monstersInHome, kNoMonster);
  home.InstantiateMonsters();
  ASSERT_TRUE(game.Tap("Feed Button") && AwaitWindow(game, "WInfo"));
  EXPECT_TRUE(game.IsTextShowing("No monsters to feed!"));
  EXPECT_EQ(MinutesToWait(), 0);
}

TEST(Feeding, ASummaryIsDoubledOnceEvenUnderAnotherWindow) {
  GameDriver game({.player = Feeder()});
  ASSERT_TRUE(Arrive(game) && FeedMonsters(game));

  // Closing the sheet before watching gives no reward and leaves the button in place for the next
  // try.
  ASSERT_TRUE(game.Tap("Double Button") && game.Tap("Video Sheet/Close Button"));
  game.Run(2);
  EXPECT_EQ(Runes(), kFedOnce);

  ASSERT_TRUE(game.Tap("Double Button"));
  // Another window comes up over the summary while the video is due, and the reward must still
  // find its way to the summary below.
  Core::Instance().windowManager->ShowInfo("News from a neighbour");
  ASSERT_TRUE(WatchVideoToItsEnd(game) && game.Tap("OK Button") && AwaitWindow(game, "WFeedSummary"));
  // Doubling adds the same harvest again, which gives the same runes as two meals.
  EXPECT_EQ(Runes(), kFedTwice);
  EXPECT_FALSE(game.IsShowing("Double Button"));
  EXPECT_EQ(game.TextOf("WFeedSummary/Amount"), "x2");
  game.ExpectMemoryEqualsCloud();
  game.PressBack();
  EXPECT_TRUE(AwaitNoWindow(game));
}

}  // namespace
}  // namespace yumblet
