/*
 * Boots a complete game for a veteran player and drives it through scene changes, restarts,
 * absences, pauses and the back key, checking which state must survive each of them and which must
 * not. The fixture brings the game to rest before the test body, so a test starts on the home
 * scene with its own holds as the only extra ones. Time moves through the driver: Run and Step
 * play frames, StayAway leaves the game and returns, and Boot has to follow a restart before
 * anything else is checked.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "game/core/game_settings.h"
#include "game/core/time_manager.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/ui/window_manager.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using SaveManager::playerData;
using namespace std::chrono_literals;

class Hub : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest()); }

  // Members are built in order, so the driver exists before the fixture first asks for the Core
  // instance below.
  GameDriver game{{.player = VeteranPlayer()}};
  Core& core = Core::Instance();
};

TEST_F(Hub, AHeldBackSceneWaitsBehindTheCurtainAndASecondChangeIsIgnored) {
  std::vector<std::string> events;
  const Subscription begun = core.OnSceneBeginLoad.Subscribe([&] { events.emplace_back("begun"); });
  const Subscription loaded = core.OnSceneLoaded.Subscribe([&] { events.emplace_back("loaded"); });
  // The load stops short of activation, which leaves home active and the text at 75% until
  // ActivateScene. The plain LoadScene that follows adds neither a second "begun" event nor a
  // second input block.
  core.LoadScene(SceneID::PrizeMachineScene, /*manualActivation=*/true, [&] { events.emplace_back("completed"); });
  core.LoadScene(SceneID::GardenScene);
  game.Run(3);
  EXPECT_TRUE(Core::IsActiveScene(SceneID::HomeScene));
  EXPECT_EQ(core.blockInput.Count(), 1);
  EXPECT_EQ(game.TextOf("Loading Text"), "LOADING...\n75%");
  core.SetLoadingPercent(80);
  game.Step();
  EXPECT_EQ(game.TextOf("Loading Text"), "LOADING...\n80%");

  core.ActivateScene();
  ASSERT_TRUE(game.WaitForScene(SceneID::PrizeMachineScene));
  // The completion callback runs before OnSceneLoaded fires, so code that needs the subscribers to
  // have finished cannot rely on the callback.
  EXPECT_THAT(events, testing::ElementsAre("begun", "completed", "loaded"));
  EXPECT_FALSE(game.IsShowing("Scene Loading"));
  game.WaitUntilAtRest();
}

TEST_F(Hub, NothingOfTheOldGameSurvivesAReInitialisation) {
  FirebaseManager& firebase = *core.firebaseManager;
  // A Ref tests false once its object is gone, which is how the test sees that the window manager
  // was replaced. The firebase manager is held by plain reference, because the same one is used
  // again after the boot.
  const Ref<WindowManager> oldWindows = core.windowManager;
  Hold oldBlock = core.blockInput.Take();
  Hold oldSpinner = firebase.AddSpinnerStack();
  firebase.ShowWifiPanel(true);
  GardenSceneController::isVisiting = GardenSceneController::isInactive = HomeSceneController::isVisiting = true;
  Time::SetSlowMotion(0.25F);
  // Even a change that waits for a visit's data must give way.
  core.LoadScene(SceneID::PrizeMachineScene, /*manualActivation=*/true);

  // Two taps in a row must still lead to a single restart that one Boot call can finish.
  firebase.OnReconnectTapped();
  firebase.OnReconnectTapped();
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  EXPECT_FALSE(oldWindows);
  EXPECT_FALSE(game.IsShowing("Wifi Panel") || game.IsShowing("Spinner Panel"));
  EXPECT_FALSE(GardenSceneController::isVisiting || GardenSceneController::isInactive ||
               HomeSceneController::isVisiting);
  EXPECT_EQ(Time::scale, 1);
  EXPECT_EQ(Time::fixedDelta, Time::kDefaultFixedDelta);

  const Hold newBlock = core.blockInput.Take();
  const Hold newSpinner = firebase.AddSpinnerStack();
  // These holds belong to the game before the restart. Ending them must not lower the new counts:
  // with one new hold each, both stay at 1 instead of falling to 0.
  oldBlock.End();
  oldSpinner.End();
  EXPECT_EQ(core.blockInput.Count(), 1);
  EXPECT_EQ(firebase.SpinnerStack(), 1);
}

TEST_F(Hub, ALongAbsenceStartsAfreshFromTheLocalFileWithoutTheCurtain) {
  // Changed in memory and never queued for saving, so the veteran's own gold at the end proves
  // that the player was read again from the file.
  playerData.gold = 1;
  // The limit lies between 178 and 181 seconds: the shorter absence only moves the clock on, and
  // the longer one restarts the game.
  game.StayAway(178s);
  EXPECT_FALSE(Core::gameReInitialized);
  EXPECT_LT(std::chrono::abs(core.timeManager->serverTime - game.clock.UtcNow()), 1ms);

  game.StayAway(181s);
  ASSERT_TRUE(game.RunUntil([] { return !Core::reInitializing; }, 0.2F));
  game.Step();
  EXPECT_TRUE(game.IsShowing("Loading Bar"));
  EXPECT_FALSE(game.IsShowing("Scene Loading"));
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  EXPECT_EQ(playerData.gold, VeteranPlayer().gold);
}

TEST_F(Hub, TheShopAndASceneChangeOutlastAnyAbsence) {
  core.windowManager->ShowWindow("WShop");
  game.Run(1);
  game.StayAway(1h);
  EXPECT_FALSE(Core::gameReInitialized);
  // No frame is run after this, so the change is still under way when the absence begins.
  core.LoadScene(SceneID::HomeScene);
  game.StayAway(1h);
  EXPECT_FALSE(Core::gameReInitialized);
}

TEST_F(Hub, ASaveOnItsWayOutlastsAnyAbsenceAndTheCloudKeepsIt) {
  // The update of playerName gets no answer until Release, which keeps the save on its way for the
  // whole first absence.
  game.faults.Add({.fault = cloud::Fault::Hang, .when = cloud::Calls(cloud::RequestKind::Update, "playerName")});
  playerData.playerName = "Mo";
  SaveManager::AddToSaveQueue("playerName", "Mo");
  (void)SaveManager::SaveToFirebaseAllQueued({.autoSaveLocal = true});
  game.Step();
  game.StayAway(1h);
  EXPECT_FALSE(Core::gameReInitialized);

  game.faults.Release();
  ASSERT_TRUE(game.WaitUntilAtRest());
  game.ExpectMemoryEqualsCloud();
  // The same hour away now does restart the game, so it was the unfinished save that prevented it
  // before.
  game.StayAway(1h);
  EXPECT_TRUE(Core::gameReInitialized);
}

TEST_F(Hub, TheClockFallsBehindInAPauseAndCatchesUpOnResuming) {
  const DateTime before = core.timeManager->serverTime;
  game.Run(3);
  // At scale 0 the clock stands still, so six seconds of running count as three. Returning from an
  // absence, even one of no length, brings the missing three back.
  Time::scale = 0;
  game.Run(3);
  EXPECT_EQ(core.timeManager->serverTime - before, 3s);
  game.StayAway(0s);
  EXPECT_GE(core.timeManager->serverTime - before, 6s);
}

TEST_F(Hub, TheClockAnnouncesMidnightOnce) {
  TimeManager& time = *core.timeManager;
  int days = 0;
  const Subscription counting = time.OnDayChanged.Subscribe([&] { ++days; });
  // Starts 1.5 seconds before midnight, so a run of three seconds ends 1.5 seconds after it and
  // crosses it once.
  time.serverTime = time.serverTime.Date() + 24h - 1500ms;
  game.Run(3);
  EXPECT_EQ(days, 1);
}

TEST_F(Hub, TheBackKeyAsksBeforeQuittingAndADueRatingComesFirst) {
  Hold block = core.blockInput.Take();
  game.PressBack();
  game.Run(1);
  EXPECT_FALSE(game.IsShowing("WConfirmation"));
  block.End();

  LocalSaveManager::localData.triggerReviewStep = 2;
  game.PressBack();
  game.Run(1);
  EXPECT_TRUE(game.IsTextShowing("Are you sure you want to quit?"));
  game.Tap("Yes Btn");
  game.Run(1);
  EXPECT_TRUE(game.IsShowing("WReview"));
  EXPECT_FALSE(Application::IsQuitRequested());
  // Read from disk instead of memory, since the reset has to be in the file before the application
  // quits.
  EXPECT_EQ(LocalSaveManager::LoadFromDisk().value().triggerReviewStep, 0);
  game.Tap("WReview/Close Button");
  EXPECT_TRUE(game.RunUntil(Application::IsQuitRequested, 2));
}

TEST_F(Hub, TheBackKeyLeavesAVisit) {
  HomeSceneController::isVisiting = true;
  game.PressBack();
  EXPECT_TRUE(core.isLoadingScene);
  EXPECT_FALSE(HomeSceneController::isVisiting);
}

TEST_F(Hub, TheSpinnerTurnsUntilTheLastWaitEndsAndComesBackWhileFading) {
  FirebaseManager& firebase = *core.firebaseManager;
  Hold first = firebase.AddSpinnerStack();
  // A wait that ends while another is still held must not stop the spinner.
  firebase.AddSpinnerStack().End();
  game.Run(1);
  EXPECT_TRUE(game.IsShowing("Spinner"));

  first.End();
  // Short enough to land within the fade, whereas the 0.6 seconds further down are enough for the
  // panel to be removed altogether.
  game.Run(0.2F);
  Hold again = firebase.AddSpinnerStack();
  game.Run(1);
  EXPECT_TRUE(game.IsShowing("Spinner"));
  again.End();
  game.Run(0.6F);
  EXPECT_FALSE(Scenes::Find("Spinner Panel"));
}

TEST(Ads, StayOffForTheRestOfARunThatBeganAsABeginner) {
  Playthrough story;
  story.Play({.player = NewPlayer()}, [](GameDriver& game) {
    // Swapping in a veteran does not turn ads on, because the choice made when this run began
    // stands. The second game of the story begins with a veteran and has them from the start.
    Core::Instance().ReInit(VeteranPlayer());
    ASSERT_TRUE(game.RunUntil([] { return !Core::reInitializing; }));
    EXPECT_FALSE(GameSettings::showAds);
  });
  story.Play({.player = VeteranPlayer()}, [](GameDriver&) { EXPECT_TRUE(GameSettings::showAds); });
}

}  // namespace
}  // namespace yumblet
