/*
 * Covers analytics, rewarded videos, badges and reminders by reading back what each leaves behind:
 * journals of events, the file of scheduled notifications and the nodes on screen. Tests on the
 * shared fixture work with its game directly, while those that depend on how a boot begins or
 * fails create a GameDriver themselves. Reminders are tested in both directions: pausing the
 * application schedules them and resuming cancels them, and a tapped one decides which scene the
 * next boot opens.
 */
#include <fstream>
#include <map>

#include "engine/application.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "game/core/time_manager.h"
#include "game/home/home_scene_controller.h"
#include "game/player/cooldown_manager.h"
#include "game/player/local_save_manager.h"
#include "game/services/ads_loading_indicator.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/notification_icon_controller.h"
#include "platform/kit/kit.h"
#include "platform/rewarded_video.h"
#include "support/game/empty_scene_fixture.h"
#include "support/game/journals.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using AnalyticsTest = EmptySceneFixture;

TEST_F(AnalyticsTest, EachBackEndHearsItsOwnFormAndADevelopmentBuildSendsNothing) {
  AnalyticsManager& analytics = *core.analyticsManager;
  EXPECT_EQ(analytics.isSending, !IsDevelopmentBuild());
  analytics.isSending = false;
  // This offer is made while sending is off, so it must be missing from the exact lists below. So
  // must the acquisition made in the Cheat context, although sending is on by then.
  analytics.AdOffer("freeRewards");

  analytics.isSending = true;
  analytics.ItemAcquired(AcquisitionKind::Soft, TransactionContext::Cheat, "Gold", 5, 505);
  analytics.ItemSpent(AcquisitionKind::Premium, TransactionContext::Shop, "Gold", 5, 495);
  analytics.LevelUp(7);
  analytics.CatchFailed("Nothing", "Normal", false);
  const char* const spent = "spend_virtual_currency Gold 5 Premium Shop 495";
  const char* const failed = "catch_failed Nothing Normal False";
  EXPECT_THAT(AnalyticsEvents(game), ElementsAre(spent, "level_up 7", failed));
  EXPECT_THAT(JournalOf(game, "social_events.jsonl", "fb_mobile_level"), ElementsAre("fb_mobile_level_achieved 7"));
  EXPECT_THAT(JournalOf(game, "social_events.jsonl"), testing::IsSupersetOf({spent, failed}));
  EXPECT_THAT(JournalOf(game, "engine_events.jsonl"), ElementsAre("level_up 7"));
}

class AdsTest : public EmptySceneFixture {
 protected:
  void ShowVideo(const char* placement) {
    // A development build starts with sending off, and the ad events could then not be read back
    // from the journal.
    core.analyticsManager->isSending = true;
    ASSERT_TRUE(game.RunUntil([this] { return core.adsManager->IsRewardedLoaded(); }));
    core.adsManager->ShowRewardedAd([this] { ++rewards; }, placement);
    ASSERT_TRUE(core.adsManager->isShowingAd);
  }

  bool AwaitClose() {
    return game.RunUntil([this] { return !core.adsManager->isShowingAd; }, 60);
  }

  int rewards = 0;
};

TEST_F(AdsTest, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
  ShowVideo("early");
  game.Tap("Video Sheet/Close Button");
  ASSERT_TRUE(AwaitClose());
  EXPECT_EQ(rewards, 0);

  ShowVideo("whole");
  // Tapping the clip is logged as a click but does not end the video, which has to play on to its
  // end before it pays.
  game.Tap("Video Sheet/Clip");
  ASSERT_TRUE(AwaitClose());
  // The extra second gives a second payment time to show. The counter is not reset between the two
  // videos, so 1 means that the whole one paid exactly once.
  game.Run(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(AnalyticsEvents(game, "ad_"),
              ElementsAre("ad_start early", "ad_start whole", "ad_clicked whole", "ad_complete whole"));
}

TEST_F(AdsTest, AFailedShowApologisesAndPaysNothing) {
  ShowVideo("broken");
  core.services.video.OnReport({platform::VideoReport::Kind::ShowFailed});
  game.Run(0.5F);
  EXPECT_FALSE(core.adsManager->isShowingAd);
  EXPECT_TRUE(game.IsTextShowing("An error occured. Try again later"));
  EXPECT_EQ(rewards, 0);
}

TEST(AdSpinnerTest, AButtonMadeWhileNoVideoIsReadySpinsAndIsDimmed) {
  GameDriver game({.player = VeteranPlayer()});
  UseEmptyScenes();
  game.Step();
  const auto tintOfNewButton = [](const char* name) {
    const kit::Piece button = kit::TextButton(name, "Watch", kit::Skin::Green).With({kit::AdSpinner()});
    return button.AddTo(*Core::Instance().overlayCanvas).Get<Image>()->color;
  };
  // The game has not booted yet, so no video is ready and the button is tinted. Once a video has
  // loaded, a new button is plain white, while the early one still shows its spinner.
  EXPECT_NE(tintOfNewButton("Early"), kWhite);
  ASSERT_TRUE(game.Boot() && game.RunUntil([] { return Core::Instance().adsManager->IsRewardedLoaded(); }));
  EXPECT_EQ(tintOfNewButton("Late"), kWhite);
  EXPECT_TRUE(game.IsShowing("Early/Ad Spinner"));
  EXPECT_FALSE(game.IsShowing("Late/Ad Spinner"));
}

using BadgesTest = EmptySceneFixture;

TEST_F(BadgesTest, TheyFollowTheStateAtEveryUpdateAndNeverByThemselves) {
  using enum NotificationID;
  const kit::Pieces badges{
      kit::Badge(HomeButton).Named("Home Mark").At(0, 0),
      kit::CounterBadge(PrizeMachineButtonBatteries).Named("Batteries Count").At(0, 0),
      kit::CounterBadge(CatchButtonMonsters).Named("Monsters Count").At(0, 0),
      kit::CounterBadge(ShopButton).Named("No Count").At(0, 0),
  };
  kit::Group("Badges", badges).AddTo(*core.overlayCanvas);
  game.Step();
  EXPECT_TRUE(game.IsShowing("Home Mark"));
  EXPECT_EQ(game.TextOf("Batteries Count"), "5");
  EXPECT_EQ(game.TextOf("Monsters Count"), "3");

  core.cooldownManager->StartCooldown(CooldownID::Feed, 240);
  player.prizeTokens = 0;
  HomeSceneController::isVisiting = true;
  // The state has changed, but nobody has asked for an update, so the badges must keep their old
  // look. The single update that follows names only MenuButton and still refreshes badges of other
  // kinds.
  game.Run(0.5F);
  EXPECT_TRUE(game.IsShowing("Home Mark"));
  core.notificationsManager->UpdateNotification(MenuButton);
  for (const char* name : {"Home Mark", "Batteries Count", "Monsters Count"})
    EXPECT_FALSE(game.IsShowing(name)) << name;
  EXPECT_TRUE(game.IsShowing("No Count"));

  LocalSaveManager::localData.newMonsterNotifs = {MonsterID::Mon3};
  core.notificationsManager->UpdateNotification(MenuButton);
  EXPECT_TRUE(game.IsShowing("Home Mark"));
}

// Each scheduled id, with the minutes until it is due.
std::map<int, int> Scheduled(GameDriver& game) {
  std::map<int, int> scheduled;
  // A missing file counts as nothing scheduled. The waits are rounded because the clock may move
  // on a little between scheduling and reading, so that 239.9 minutes still reads as 240.
  std::ifstream file(game.ProfileFolder() / "notifications.json");
  for (const Json& entry : file ? Json::parse(file) : Json::array()) {
    const TimeSpan wait = DateTime{entry.at("due")} - game.clock.UtcNow();
    scheduled[entry.at("id")] = static_cast<int>(std::chrono::round<std::chrono::minutes>(wait).count());
  }
  return scheduled;
}

using RemindersTest = EmptySceneFixture;

TEST_F(RemindersTest, LeavingSchedulesThemForTheRunningCooldownsAndReturningCancelsThem) {
  constexpr int kDay = 24 * 60;
  core.cooldownManager->StartCooldown(CooldownID::Feed, 240);
  Application::OnPause(true);
  // Feed was started for 240 minutes and gives reminder 1; reminder 2 is missing because no refill
  // is running yet. The others wait fixed times: 15 hours, then 2, 7, 14 and 30 days. The map
  // sorts by id, which makes the order certain.
  EXPECT_THAT(Scheduled(game), ElementsAre(Pair(1, 240), Pair(3, 15 * 60), Pair(4, 2 * kDay), Pair(5, 7 * kDay),
                                           Pair(6, 14 * kDay), Pair(7, 30 * kDay)));
  Application::OnPause(false);
  EXPECT_THAT(Scheduled(game), IsEmpty());

  core.cooldownManager->StartCooldown(CooldownID::PrizeTokenRefill, 420);
  Application::OnPause(true);
  EXPECT_THAT(Scheduled(game), testing::Contains(Pair(2, 420)));
  Application::OnPause(false);

  LocalSaveManager::localData.isNotificationsOff = true;
  Application::OnPause(true);
  EXPECT_THAT(Scheduled(game), IsEmpty());
}

TEST(OfflineRemindersTest, LeavingABootThatHasNoServerTimeGoesByTheDevicesClock) {
  GameDriver game({.player = VeteranPlayer()});
  // With its requests left hanging, the boot never learns the server's time. The reminder due
  // after 15 hours must be scheduled all the same, while the one for Feed stays out.
  game.faults.Add({.fault = cloud::Fault::Hang});
  game.Run(2);
  ASSERT_FALSE(Core::Instance().timeManager->IsServerTimeAvailable());
  Application::OnPause(true);
  EXPECT_THAT(Scheduled(game), testing::Contains(Pair(3, 15 * 60)));
  EXPECT_FALSE(Scheduled(game).contains(1));
}

TEST(TappedReminderTest, ItChoosesTheFirstSceneOfOneBoot) {
  GameDriver game({.player = VeteranPlayer(), .launch = {.notificationId = 2}});
  UseEmptyScenes();
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(Scenes::ActiveName(), "PrizeMachineScene");

  for (const auto& [id, scene] :
       {std::pair(1, "HomeScene"), {3, "GardenScene"}, {4, "GardenScene"}, {102, "HomeScene"}}) {
    // Each id is delivered before the game is set up again, since the boot is what acts on it. Id
    // 102 has no scene of its own and opens HomeScene, which also shows that the GardenScene
    // chosen by id 4 just before is not remembered.
    game.Deliver({.notificationId = id});
    Core::Instance().ReInit(SaveManager::LoadGame());
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(Scenes::ActiveName(), scene) << id;
  }
}

}  // namespace
}  // namespace yumblet
