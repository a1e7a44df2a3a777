/*
 * Tests how log entries are captured, shown and uploaded, and what the commands of the debug panel
 * do to a running game. Entries go from Log to the panel controller's bounded text and to the
 * crash report journal, and ten taps on a hidden area send that text to the player's debug entry
 * in the cloud. The tests that need the panel switch it on first and skip themselves in a release
 * build, where its toggle must be out of reach.
 */
#include <fstream>
#include <thread>

#include "base/build_info.h"
#include "base/utf8.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "game/core/game_settings.h"
#include "game/economy/items_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/debug_panel_controller.h"
#include "game/services/debug_tap_area.h"
#include "game/ui/window_manager.h"
#include "platform/social_network.h"
#include "support/game/empty_scene_fixture.h"
#include "support/game/garden_steps.h"
#include "support/game/journals.h"
#include "support/game/social_steps.h"

namespace yumblet {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LogCaptureTest : public EmptySceneFixture {
 protected:
  const std::string& Captured() const { return core.debugPanelController->DebugText(); }
  Json Uploaded() { return game.ReadCloud("purchases/" + game.UserId() + "/debug"); }

  void TapArea(int times) {
    if (!Scenes::Find("Debug Tap Area")) AddDebugTapArea(*Scenes::Find("HomeScene"), {2, 3});
    game.Run(0.1F);
    for (int tap = 0; tap < times; ++tap) game.TapAt({560, 940});
    game.Step();
  }
};

TEST_F(LogCaptureTest, EachKindOfEntryGoesItsOwnWay) {
  Log::Info("plain");
  Log::Warning("odd");
  Log::Error("wrong");
  Log::Write(LogLevel::Exception, "thrown");
  // An entry from another thread is held back: it is still missing after join() and reaches the
  // capture once the game has run, behind the entries of the main thread.
  std::thread([] { Log::Info("from afar"); }).join();
  EXPECT_EQ(game.log.TakeErrors().size(), 2);
  EXPECT_THAT(Captured(), Not(HasSubstr("from afar")));
  game.Run(1);

  EXPECT_THAT(Captured(),
              HasSubstr("LOG: plain\n<color=yellow>WARNING: odd</color>\n<color=red>ERROR!: wrong\nStack "));
  EXPECT_THAT(Captured(), HasSubstr("<color=red>EXCEPTION!: thrown\nStack Trace: "));
  EXPECT_THAT(Captured(), EndsWith("</color>\nLOG: from afar\n"));
  const auto reports = JournalOf(game, "crash_reports.jsonl");
  // The crash journal treats the levels differently: info and warnings become log lines, an error
  // becomes a non-fatal report, and the exception is left out although the capture shows it.
  EXPECT_THAT(reports, testing::IsSupersetOf({"log plain", "log WARNING: odd", "log from afar"}));
  EXPECT_THAT(reports, Contains(StartsWith("non_fatal wrong\n")));
  EXPECT_THAT(reports, Not(Contains(HasSubstr("thrown"))));
  EXPECT_FALSE(game.IsShowing("Log Overlay"));
}

TEST_F(LogCaptureTest, ItKeepsItsLastCharactersWholeAndTheTenthTapUploadsThem) {
  std::string monsters;
  for (int count = 0; count < 20001; ++count) monsters += "👾";
  core.debugPanelController->AppendOverlayDebugText(monsters);
  // 20001 emoji and the newline that is added make 20002 characters, two over the limit of 20000.
  // The two oldest go, and as each takes four bytes in UTF-8, the cut falls at byte 8 and splits
  // no character.
  EXPECT_EQ(Captured(), monsters.substr(8) + '\n');

  TapArea(9);
  // This tap misses the area. It neither counts nor resets the count, so the nine before it and
  // the one after it make ten.
  game.TapAt({360, 640});
  EXPECT_EQ(Uploaded(), Json());
  TapArea(1);
  EXPECT_TRUE(game.IsTextShowing("Screen Res: 720 : 1280"));
  game.Screenshot("developer_diagnostics");
  const Json upload = Uploaded();
  EXPECT_EQ(upload, Captured());
  EXPECT_EQ(CountCharacters(Captured()), 20000);
  EXPECT_THAT(Captured(), HasSubstr("LOG: gameReInitialized: False\nOverlayCanvas is null: False\n"));
  Log::Info("later");
  // Ten more taps do not upload again: the cloud keeps the first text, without the line logged
  // since.
  TapArea(10);
  EXPECT_EQ(Uploaded(), upload);
}

TEST_F(LogCaptureTest, AnUploadAfterASocialLoginHoldsNoSecret) {
  ASSERT_TRUE(LogInFromSettings(game, "Pip", SocialAccount::New));
  ASSERT_TRUE(game.RunUntil([this] { return player.IsLinked(); }) && game.WaitUntilAtRest());
  const std::string token = core.services.social.CurrentAccessToken().value().text;
  core.windowManager->CloseAllWindow();

  TapArea(10);
  // The log ends up in two places, the upload and the crash journal, so both are searched as one
  // text.
  const std::string everything = Uploaded().get<std::string>() + Json(JournalOf(game, "crash_reports.jsonl")).dump();
  EXPECT_THAT(everything, Not(HasSubstr("the password of Pip")));
  EXPECT_THAT(everything, Not(HasSubstr(token)));
}

TEST(HiddenGestureTest, EveryGameSceneHasIt) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(game.Boot());
  for (const SceneID scene : {SceneID::GardenScene, SceneID::PrizeMachineScene, SceneID::HomeScene}) {
    ASSERT_TRUE(game.GoTo(scene));
    EXPECT_TRUE(Scenes::Find("Debug Tap Area")) << Scenes::ActiveName();
  }
}

class DeveloperPanelTest : public EmptySceneFixture {
 protected:
  explicit DeveloperPanelTest(Vec2 screen = {720, 1280})
      : EmptySceneFixture({.player = VeteranPlayer(), .screen = screen}) {
    GameSettings::showDebugPanel = true;
  }

  // Skipping here keeps the test bodies from running in a release build, so they need no check of
  // their own. The constructor has already set the switch, so it is on when the base SetUp() runs.
  void SetUp() override {
    EmptySceneFixture::SetUp();
    ASSERT_EQ(game.CanTap("Debug Toggle"), IsDevelopmentBuild());
    if (!IsDevelopmentBuild()) GTEST_SKIP() << "A release build shows no panel.";
    Use("Debug Toggle");
  }

  void Use(std::string_view name) {
    game.Tap(name);
    game.Run(0.6F);
  }

  void Choose(std::string_view option) {
    game.Tap("Debug Item");
    game.ScrollTo(fmt::format("Debug Item/{}", option));
    game.Tap(fmt::format("Debug Item/{}", option));
  }

  DebugPanelController& panel = *core.debugPanelController;
};

TEST_F(DeveloperPanelTest, GrantsChangeMemoryAlone) {
  Use("Debug Add");
  EXPECT_EQ(player.gold, 600);
  Choose("Red Shard");
  Use("Debug Add");
  EXPECT_EQ(core.itemsManager->GetAmount(ItemsSubType::RedShard), 12);
  Choose("Experience");
  Use("Debug Add");
  EXPECT_EQ(player.experience, 5);
  Choose("Monster");
  panel.addItemInput->text = "mon7";
  Use("Debug Add");
  EXPECT_EQ(player.monsters[7].exp, 1);

  const PlayerData before = player;
  // Each of these entries must be refused both as a monster and as an amount, and must leave the
  // player exactly as before.
  for (const char* field : {"", "Mon25", "1.5"}) {
    for (const char* option : {"Monster", "Experience"}) {
      Choose(option);
      panel.addItemInput->text = field;
      game.Tap("Debug Add");
    }
  }
  EXPECT_EQ(player, before);
  EXPECT_THAT(game.log.Text(), HasSubstr("Cannot grant Experience: \"1.5\""));
  // Memory holds 600 gold by now and the cloud still 500: a grant alone does not save the player.
  EXPECT_EQ(game.CloudPlayer().gold, 500);
}

TEST_F(DeveloperPanelTest, CommandsAndSwitchesDoWhatTheySay) {
  Use("Debug Reminders");
  const Json reminders = Json::parse(std::ifstream(game.ProfileFolder() / "notifications.json"));
  ASSERT_EQ(reminders.size(), 7);
  EXPECT_EQ(reminders[2].at("id"), 102);
  EXPECT_EQ(reminders[2].at("title"), "Refill Available!");

  Use("Debug Ads");
  EXPECT_FALSE(GameSettings::showAds);
  EXPECT_FALSE(game.IsShowing("Debug Add"));
  // The command before has closed the panel, so the toggle must bring it back before another
  // command can be tapped.
  Use("Debug Toggle");
  Use("Debug FPS");
  EXPECT_EQ(game.TextOf("FPS Counter"), "60 FPS");

  Use("Debug Toggle");
  // Switching ads off leaves rewarded videos alone: one still loads, plays and pays.
  ASSERT_TRUE(game.RunUntil([this] { return core.adsManager->IsRewardedLoaded(); }));
  Use("Debug Video");
  EXPECT_TRUE(game.RunUntil([this] { return game.IsTextShowing("Success! Reward Granted!"); }, 60));
}

TEST_F(DeveloperPanelTest, TheOfferCommandOpensAnOffer) {
  Use("Debug Offer");
  const auto isOffer = [](Node& node) { return node.name.starts_with("iap_") && node.IsActiveInHierarchy(); };
  EXPECT_TRUE(game.RunUntil(
      [&] { return core.overlayCanvas->Root().FindIf(isOffer) || core.topLayerCanvas->Root().FindIf(isOffer); }, 5));
}

TEST_F(DeveloperPanelTest, TheOverlayFollowsNewLinesOnlyFromItsLastPageAndDropsWholePages) {
  const auto append = [this](int lines) {
    for (int line = 0; line < lines; ++line) panel.AppendOverlayDebugText(fmt::format("{:-<40}", line));
  };
  // A line is 40 characters and a newline, so 480 lines hold 19680 characters, just under the
  // limit of 20000. The next 40 add 1640 and force a cut. With the overlay open whole pages are
  // dropped, so the text may end up shorter than the limit by as much as a page.
  append(480);
  Use("Debug Log");
  Text& overlay = *panel.overlayDebugText;
  EXPECT_EQ(overlay.page, overlay.PageCount());
  const size_t pageLength = overlay.PageEnd(2) - overlay.PageEnd(1);
  append(40);
  EXPECT_EQ(overlay.page, overlay.PageCount());
  EXPECT_LE(panel.DebugText().size(), 20000);
  EXPECT_GE(panel.DebugText().size(), 20000 - pageLength);

  // On the last page Next Page changes nothing, so the two steps back end at PageCount() - 2.
  game.Tap("Next Page");
  game.Tap("Previous Page");
  game.Tap("Previous Page");
  const int page = overlay.page;
  EXPECT_EQ(page, overlay.PageCount() - 2);
  append(30);
  EXPECT_EQ(overlay.page, page);
  Use("Close Log");
  EXPECT_FALSE(game.IsShowing("Log Overlay"));
}

TEST_F(DeveloperPanelTest, TheHandCanBeTheMousePointer) {
  GameSettings::showHandAsPointer = true;
  core.ReInit(SaveManager::LoadGame());
  ASSERT_TRUE(game.Boot());
  game.MoveFinger({200, 300});
  EXPECT_LT(glm::distance(Scenes::Find("Tutorial Hand")->WorldPosition(), {200, 300}), 0.1F);
}

TEST(DeveloperGardenTest, TheRespawnCommandIsFree) {
  if (!IsDevelopmentBuild()) GTEST_SKIP() << "A release build shows no panel.";
  GameDriver game({.player = VeteranPlayer(), .local = DeliveredTo(VeteranPlayer())});
  GameSettings::showDebugPanel = true;
  ASSERT_TRUE(BootIntoGarden(game));
  const PlayerData before = SaveManager::playerData;

  game.Tap("Debug Toggle");
  game.Run(0.6F);
  ASSERT_TRUE(game.Tap("Debug Respawn") && game.WaitUntilAtRest());
  EXPECT_EQ(SaveManager::playerData.monstersInGardenIds, before.monstersInGardenNextIds);
  EXPECT_EQ(SaveManager::playerData.diamonds, before.diamonds);
  game.ExpectMemoryEqualsCloud();
}

class DeveloperGallery : public DeveloperPanelTest, public testing::WithParamInterface<Vec2> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
  // used here to choose the screen.
  DeveloperGallery() : DeveloperPanelTest(GetParam()) {}
};

TEST_P(DeveloperGallery, AnErrorSlidesInTheLogAndThePanel) {
  Use("Debug FPS");
  Log::Warning("The tap area is getting warm");
  Log::Error("A monster has escaped");
  game.log.TakeErrors();
  // Nobody has opened the log: the error alone must bring it in, together with the panel, which
  // the FPS command had closed.
  game.Run(0.7F);
  EXPECT_TRUE(game.CanTap("Close Log"));
  EXPECT_TRUE(game.CanTap("Debug Add"));
  game.Screenshot(fmt::format("developer_panel_{}x{}", Screen::size.x, Screen::size.y));
}

// fmt writes the float 720 without a decimal point, so names such as 720x1280 keep to the
// characters GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(Screens, DeveloperGallery, testing::Values(Vec2(720, 1280), Vec2(720, 1560), Vec2(960, 1280)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace yumblet
