/*
 * Boots the whole game against a cloud and checks where the player arrives, what is saved and what
 * covers the screen. A GameDriver runs one game; a Playthrough runs several over the same data,
 * one after another or side by side, and passes words between them with Tell and Hear. The tests
 * prepare the device's files, the cloud's values or planned faults, let the boot run, and then
 * compare memory, local save and cloud. TroubledBoot does this systematically, with a fault at
 * each call in turn, and a last test takes pictures of the waiting screens.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/build_info.h"
#include "base/files.h"
#include "engine/scene/scenes.h"
#include "game/core/app_version.h"
#include "game/core/settings.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "support/cloud/server_process.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using cloud::Fault;
using SaveManager::playerData;
using testing::ElementsAre;

// Cloud path from which the boot reads the newest version. Tests write it to raise or pass the
// update gate, or make its read fail.
constexpr const char* kNewestVersion = "_newest_version_android";

bool WaitForText(GameDriver& game, std::string_view text) {
  return game.RunUntil([&] { return game.IsTextShowing(text); }, 15);
}

// Blocks on the input and requests for the spinner are counted, so one that is never released
// shows here as a count above zero, even when no cover is left on the screen.
void ExpectInputFree() {
  EXPECT_EQ(Core::Instance().blockInput.Count(), 0);
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 0);
  for (const char* cover : {"Touch Blocker", "Wifi Panel", "Scene Loading", "Global Popup Screen"}) {
    EXPECT_FALSE(Scenes::Find(cover)) << cover;
  }
}

TEST(Boot, ANewPlayerConsentsOnceAndKeepsTheAccount) {
  Playthrough story;
  story.Play([&](GameDriver& game) {
    game.Run(15);
    EXPECT_TRUE(game.IsShowing("WGDPRConsent"));
    EXPECT_FALSE(game.IsShowing("Wifi Panel")) << "Reading the policy is no slow connection";
    EXPECT_EQ(game.TextOf("Version Text"), fmt::format("v {}", Version()));
    // Until the consent is given, the cloud holds nothing of the player but this version number.
    EXPECT_EQ(game.ReadCloud("players/" + game.UserId()), Json({{"dataVersion", 0}}));

    ASSERT_TRUE(game.Boot());
    EXPECT_TRUE(Core::IsActiveScene(SceneID::GardenScene));
    EXPECT_THAT(*playerData.playerName, testing::MatchesRegex("Rodozaz[0-9]+"));
    EXPECT_EQ(playerData.daysLogin, 1);
    EXPECT_EQ(game.CloudPlayer().playerName, playerData.playerName);
    EXPECT_EQ(game.ReadCloud("player_debug/" + game.UserId()),
              Json({{"signed_up_anonymous", true},
                    {"fetched_time", "2030-05-06 09:00:00"},
                    {"got_new_version", Version()},
                    {"check_new_version", fmt::format("cur: {0} new: {0}", Version())}}));
    // Id and name travel as one string, so the second run checks both at once.
    story.Tell("player", game.UserId() + *playerData.playerName);
  });
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.WaitForScene(SceneID::GardenScene));
    EXPECT_EQ(game.UserId() + *playerData.playerName, story.Hear("player"));
  });
}

TEST(Boot, AReturningPlayerArrivesAtHomeWithoutASave) {
  GameDriver game({.player = VeteranPlayer()});
  // The boot of an unchanged player must not save. An update of dataVersion would run into this
  // fault.
  game.faults.Add({.when = cloud::Calls(cloud::RequestKind::Update, "dataVersion")});
  ASSERT_TRUE(game.WaitForScene(SceneID::HomeScene));
  ExpectInputFree();
  EXPECT_FALSE(Core::gameReInitialized);
  EXPECT_EQ(playerData, VeteranPlayer());
  game.ExpectMemoryEqualsCloud();
}

TEST(Boot, TheTutorialOrATappedNotificationChoosesTheFirstScene) {
  // The same notification leads to different scenes: to the prize machine for a player without
  // this cooldown, to the garden for one who has it.
  PlayerData beforeRefill = VeteranPlayer();
  std::erase_if(beforeRefill.cooldowns, [](const auto& entry) { return entry.id == CooldownID::PrizeTokenRefill; });

  Playthrough story;
  story.Play({.player = beforeRefill, .profile = "beginner", .launch = {.notificationId = 3}},
             [](GameDriver& game) { game.WaitForScene(SceneID::PrizeMachineScene); });
  story.Play({.player = VeteranPlayer(), .launch = {.notificationId = 3}}, [](GameDriver& game) {
    ASSERT_TRUE(game.WaitForScene(SceneID::GardenScene));
    // The boot that follows a reconnect in the same run no longer obeys the notification and goes
    // home.
    Core::Instance().firebaseManager->OnReconnectTapped();
    game.WaitForScene(SceneID::HomeScene);
  });
}

TEST(Boot, TheCloudReplacesALocalFileThatIsMissingDamagedOrDifferent) {
  using Path = std::filesystem::path;
  // Each mishap takes the path of the save file. The garbled one overwrites two bytes in place,
  // because an fstream opened this way does not truncate. The newer one is a valid save with a
  // higher dataVersion, and still the cloud's copy must win.
  const std::map<std::string, std::function<void(const Path&)>> mishaps = {
      {"deleted", [](const Path& file) { std::filesystem::remove(file); }},
      {"cut short", [](const Path& file) { std::filesystem::resize_file(file, 200); }},
      {"garbled", [](const Path& file) { std::fstream(file).seekp(300) << "99"; }},
      {"newer", [](const Path& file) {
         SaveManager::SetSaveFolder(file.parent_path());
         SaveManager::Init(VeteranPlayer());
         playerData.gold = 9999;
         ++playerData.dataVersion;
         SaveManager::SaveGame();
       }}};

  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [](GameDriver&) {});
  // The rounds share one device, so each mishap strikes the file that the round before it had
  // restored.
  for (const auto& [name, mishap] : mishaps) {
    SCOPED_TRACE(name);
    mishap(story.DeviceFolder() / "playerData.sav");
    story.Play([](GameDriver& game) {
      // Waits until the second boot has begun and its reinitialising is over, since the curtain is
      // looked for only after that.
      ASSERT_TRUE(game.RunUntil([] { return Core::gameReInitialized && !Core::reInitializing; }));
      game.Step();
      EXPECT_TRUE(game.IsShowing("Scene Loading")) << "The second boot runs behind the curtain";
      ASSERT_TRUE(game.WaitForScene(SceneID::HomeScene));
      ExpectInputFree();
      EXPECT_EQ(playerData, VeteranPlayer());
      // Memory alone is not enough: the file on the disk must have been replaced as well, or the
      // next start would restore again.
      EXPECT_EQ(SaveManager::LoadGame(), VeteranPlayer());
      EXPECT_LE(game.log.TakeErrors().size(), 1) << "Only the damage is reported";
    });
  }
}

// A cloud over the network is the authority: the device starts anew, and keeps its old files beside the new ones. The
// embedded cloud has no other copy than the device's, and takes the player back from it.
TEST(Boot, ADeviceThatTheCloudHasForgottenStartsAnewOverTheNetworkAndIsTakenBackAtHome) {
  for (const bool isServed : {true, false}) {
    SCOPED_TRACE(isServed ? "served" : "embedded");
    Playthrough story;
    const platform::Profile profile(story.DataFolder(), platform::kDefaultProfileName);
    std::optional<cloud::ServerProcess> server;
    // The server opens the same database file that the embedded cloud of this profile would use.
    // Being declared after story, it is also stopped before story is destroyed.
    if (isServed) server.emplace(story.DataFolder(), std::vector{"--sqlite=" + profile.CloudFile().string()});
    const auto url = server ? std::optional(server->GetUrl()) : std::nullopt;
    story.Play({.player = VeteranPlayer(), .cloudUrl = url}, [](GameDriver&) {});
    // The device's folder depends on the cloud's address, with an empty one for the embedded
    // cloud, so the files must be looked for under the address that the first run used.
    const std::filesystem::path folder = profile.DeviceFolder(url ? url->Whole() : "");
    const std::string oldSignIn = Json({{"userId", "forgotten"}, {"token", "unknown"}}).dump();
    // The first run has left a valid sign-in. Replacing it with an unknown user makes the device a
    // stranger to the cloud, while its save is still that of the veteran.
    WriteFileDurably(folder / "sign_in.json", oldSignIn);
    // Read before the second run, which may replace the file.
    const std::string oldSave = ReadFile(folder / "playerData.sav").value();

    story.Play({.cloudUrl = url}, [&](GameDriver& game) {
      ASSERT_TRUE(game.Boot());
      // Both sides are compared as truth values, so each case also excludes the other's outcome:
      // embedded keeps the forgotten id, served must have a new one.
      EXPECT_EQ(game.UserId() == "forgotten", !isServed);
      EXPECT_EQ(playerData.playerLevel, isServed ? 1 : VeteranPlayer().playerLevel);
    });
    // Without the file there is nothing equal to the old content, which is what the embedded case
    // expects.
    EXPECT_EQ(ReadFile(folder / "sign_in.json.replaced1") == oldSignIn, isServed);
    EXPECT_EQ(ReadFile(folder / "playerData.sav.replaced1") == oldSave, isServed);
  }
}

TEST(Boot, ADataVersionThatIsNoNumberDoesNotLoopTheRestore) {
  GameDriver game({.player = VeteranPlayer()});
  // A text can never equal the device's number, so a boot that restored at every mismatch would
  // start over without end.
  game.WriteCloud("players/" + game.UserId() + "/dataVersion", "yesterday");
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(playerData.gold, VeteranPlayer().gold);
  game.ExpectMemoryEqualsCloud();
}

TEST(Boot, AnOlderVersionStopsAtTheUpdatePopup) {
  GameDriver game({.player = VeteranPlayer()});
  game.WriteCloud(kNewestVersion, "99.0");
  ASSERT_TRUE(WaitForText(game, "Update available!"));
  EXPECT_TRUE(game.IsTextShowing(fmt::format("everyone\n\nCurrent Version: {}\nNew Version: 99.0", Version())));

  game.Tap("Popup Button");
  // The popup has to stay after the button has opened the store, so that an outdated game has no
  // way past it.
  game.Run(12);
  EXPECT_THAT(game.desktop.openedLinks, ElementsAre(Constants::STORE_LINK_ANDROID));
  EXPECT_TRUE(game.IsTextShowing("Update available!"));
  EXPECT_TRUE(Core::IsActiveScene(SceneID::InitScene));
  // Nothing was written here, so the boot really stopped at the gate and did not go on behind the
  // popup.
  EXPECT_TRUE(game.ReadCloud("player_private/" + game.UserId() + "/lastConnection").is_null());
}

TEST(Boot, AMissingOrMalformedVersionSkipsTheGate) {
  // Both texts would count as newer if they were read leniently. AppVersion::Parse wants at least
  // two numbers, so 99 alone is refused too.
  for (const Json& newest : {Json(), Json("99"), Json("99.x")}) {
    Playthrough().Play({.player = VeteranPlayer()}, [&](GameDriver& game) {
      game.WriteCloud(kNewestVersion, newest);
      EXPECT_TRUE(game.Boot()) << newest;
    });
  }
}

TEST(Boot, AVersionThatCannotBeReadSkipsTheGateWithoutAnError) {
  for (const Fault fault : {Fault::Fail, Fault::Cancel}) {
    Playthrough().Play({.player = VeteranPlayer()}, [&](GameDriver& game) {
      // A successful read would end at the update popup, so arriving shows that the failed read
      // was passed over.
      game.WriteCloud(kNewestVersion, "99.0");
      game.faults.Add({.fault = fault, .when = cloud::Calls(cloud::RequestKind::Get, kNewestVersion)});
      ASSERT_TRUE(game.Boot());
      EXPECT_FALSE(game.IsTextShowing("Connection Error") || game.IsTextShowing("Update available!"));
      ExpectInputFree();
      const auto diagnostics = game.ReadCloud("player_debug/" + game.UserId());
      EXPECT_FALSE(diagnostics.contains("check_new_version"));
      // The fallback is null, which differs from an empty text, so a key that was never written
      // fails as well.
      EXPECT_EQ(diagnostics.value("got_new_version", Json()), "") << "The read is told of even when it failed";
    });
  }
}

TEST(AppVersion, ComparesNumberByNumber) {
  // Numbers are compared as numbers, which puts 1.10 after 1.2.1, and of two versions with the
  // same beginning the shorter is the older, as 1.2 is before 1.2.0.
  const auto ascending = {"0.9.9.9", "1.2", "1.2.0", "1.2.0.0", "1.2.1", "1.10"};
  // Looks for a neighbour that is not strictly greater than the one before; reaching the end means
  // there is none.
  EXPECT_EQ(std::ranges::adjacent_find(ascending, std::greater_equal(), AppVersion::Parse), ascending.end());
  // Two to four plain numbers are accepted. The last text has the right form, but its second
  // number does not fit into 32 bits.
  for (const char* text : {"", "1", "1.2.3.4.5", "1..2", "1.-2", "1.2b", "1.99999999999"}) {
    EXPECT_FALSE(AppVersion::Parse(text)) << text;
  }
}

TEST(Boot, ADeviceThatCannotKeepASignInShowsTheErrorUntilItCan) {
  GameDriver game;
  const std::filesystem::path folder = game.DeviceFolder();
  // A plain file now stands where the folder should be, so nothing can be written inside. This
  // happens before the game runs its first frame.
  std::filesystem::remove_all(folder);
  WriteFileDurably(folder, "in the way");
  ASSERT_TRUE(WaitForText(game, "Connection Error"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(testing::HasSubstr("cannot run")));

  std::filesystem::remove(folder);
  game.Tap("Popup Button");
  EXPECT_TRUE(game.Boot());
}

TEST(Boot, TheDeviceThatBootedLastHasTheAccount) {
  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [](GameDriver&) {});
  // Both profiles now sign in to the same account, so the two games compete for it.
  story.ShareAccount("default", "tablet");

  // Both games run at once, and Tell and Hear fix the order: the phone boots, the tablet takes the
  // account and saves, the phone takes it back, and then the tablet is told of the other login.
  story.Start({}, [&](GameDriver& phone) {
    ASSERT_TRUE(phone.Boot());
    story.Tell("the phone plays");
    story.Hear("the tablet has saved");
    ASSERT_TRUE(WaitForText(phone, "Multiple Login"));
    EXPECT_EQ(Time::scale, 0);

    phone.Tap("Popup Button");
    ASSERT_TRUE(phone.Boot());
    ExpectInputFree();
    EXPECT_EQ(Time::scale, 1);
    // The phone never set this value; it can only have come from the tablet's save by way of the
    // cloud.
    EXPECT_EQ(playerData.gold, 777);
    story.Tell("the phone is back");
  });
  story.Hear("the phone plays");
  story.Start({.profile = "tablet"}, [&](GameDriver& tablet) {
    ASSERT_TRUE(tablet.Boot());
    // The assignment inside the call changes memory and queues the same value for the cloud.
    SaveManager::AddToSaveQueue("gold", playerData.gold = 777);
    SaveManager::SaveToFirebaseAllQueued();
    // The save must have arrived before the phone hears of it, or the phone might boot with the
    // old gold.
    tablet.WaitUntilAtRest();
    EXPECT_FALSE(tablet.IsTextShowing("Multiple Login"));
    story.Tell("the tablet has saved");
    story.Hear("the phone is back");
    EXPECT_TRUE(WaitForText(tablet, "Multiple Login"));
  });
}

// New has no player yet. Returning has the same player on the device and in the cloud. Restoring
// has a local save from three days earlier than the cloud's, so the boot has to fetch the newer
// one.
enum class Device { New, Returning, Restoring };
// The names must follow the order of the enumerators; they also become part of the test names.
constexpr auto EnumNames(Device) { return Names("New", "Returning", "Restoring"); }

// Every call that a boot makes goes wrong in turn, each in a run of its own.
class TroubledBoot : public testing::TestWithParam<std::tuple<Device, Fault>> {
 protected:
  // Tells whether the boot made that many calls.
  bool BootWithFaultAt(int callNumber) {
    Playthrough story;
    story.Play({.player = LocalPlayer()}, [&](GameDriver& game) {
      if (device_ == Device::Restoring) game.AddPlayer(game.UserId(), VeteranPlayer());
      game.faults.Add({.fault = fault_, .callNumber = callNumber});
      const bool hasArrived = RunToTroubleOrScene(game);
      // Counted before the faults are cleared and before a retry adds calls of its own. Fewer
      // calls than callNumber means that the fault was never met.
      story.Tell("faulted", game.faults.CallCount() >= callNumber ? "yes" : "no");
      // The retry must meet no new fault. Calls that already hang stay held until Retry fails
      // them.
      game.faults.Clear();
      if (!hasArrived) Retry(game);
      ExpectNothingLost(game);
      // Errors are expected after a fault, so they are taken out of the log without being judged.
      game.log.TakeErrors();
    });
    return story.Hear("faulted") == "yes";
  }

 private:
  std::optional<PlayerData> LocalPlayer() const {
    if (device_ == Device::New) return std::nullopt;
    return device_ == Device::Returning ? VeteranPlayer()
                                        : VeteranPlayer(EngineDriverOptions().start - std::chrono::days(3));
  }

  // The boot does not wait for its diagnostics and listeners, and arrives without them.
  static bool IsLeaving() { return Core::Instance().isLoadingScene && !Core::reInitializing; }

  // Accepts the consent whenever it appears and stops at the first sign of an outcome: the boot
  // leaves for a scene, or a panel or popup reports trouble. True means that it is leaving and
  // needs no retry.
  static bool RunToTroubleOrScene(GameDriver& game) {
    EXPECT_TRUE(game.RunUntil([&] {
      if (game.CanTap("Accept Button")) game.Tap("Accept Button");
      return IsLeaving() || Scenes::Find("Wifi Panel") || Scenes::Find("Global Popup Screen");
    })) << "The boot hangs without a word";
    return IsLeaving();
  }

  // A failed call leads straight to the error popup. A hanging one first shows the connection
  // panel, and only when the held call is made to fail does the boot either report the error or,
  // after the version read, go on by itself.
  void Retry(GameDriver& game) const {
    if (fault_ == Fault::Hang) {
      EXPECT_TRUE(game.IsShowing("Wifi Panel"));
      game.faults.FailHeld();
      // Of all the boot's calls, only the read of the newest version may fail and let the boot go on.
      const bool goesOn = game.RunUntil([&] {
        if (game.CanTap("Accept Button")) game.Tap("Accept Button");
        return IsLeaving() || game.IsTextShowing("Connection Error");
      });
      if (goesOn && IsLeaving()) return;
    }
    ASSERT_TRUE(WaitForText(game, "Connection Error"));
    game.Tap("Popup Button");
  }

  void ExpectNothingLost(GameDriver& game) const {
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.CloudPlayer().playerName, playerData.playerName);
    if (device_ == Device::New) {
      // The garden's own first steps hold the input for a while.
      EXPECT_TRUE(game.RunUntil([] { return Core::Instance().blockInput.Count() == 0; }));
      // A retry on the same day must not count as another login.
      EXPECT_EQ(playerData.daysLogin, 1);
    } else {
      ExpectInputFree();
      EXPECT_EQ(playerData, VeteranPlayer());
      game.ExpectMemoryEqualsCloud();
    }
  }

  const Device device_ = std::get<Device>(GetParam());
  const Fault fault_ = std::get<Fault>(GetParam());
};

TEST_P(TroubledBoot, TellsThePlayerAndRetryLosesNothing) {
  int callNumber = 0;
  do {
    // The counter is raised inside the trace message, so the loop depends on this line. The calls
    // are tried from 1 upward until the boot ends before reaching that many.
    SCOPED_TRACE(fmt::format("At call {}", ++callNumber));
    if (!BootWithFaultAt(callNumber)) break;
  } while (!HasFailure());
  // Guards against an empty success: the last number was not reached, so at least eight calls have
  // had their fault.
  EXPECT_GT(callNumber, 8);
}

// Test names may hold only letters, digits and underscores, as in NewLosesAnswer. A fault without
// an entry here makes at() throw.
std::string NameOfTrouble(const testing::TestParamInfo<TroubledBoot::ParamType>& info) {
  const std::map<Fault, std::string> faults = {{Fault::Fail, "Fails"},
                                               {Fault::Hang, "Hangs"},
                                               {Fault::Cancel, "IsCancelled"},
                                               {Fault::LoseAnswer, "LosesAnswer"}};
  return std::string(NameOf(std::get<Device>(info.param))) + faults.at(std::get<Fault>(info.param));
}

// Six of the twelve possible pairs are run, each of them with one whole boot for every call.
INSTANTIATE_TEST_SUITE_P(EveryCall, TroubledBoot,
                         testing::Values(std::tuple(Device::New, Fault::Fail), std::tuple(Device::New, Fault::Hang),
                                         std::tuple(Device::New, Fault::LoseAnswer),
                                         std::tuple(Device::Returning, Fault::Cancel),
                                         std::tuple(Device::Restoring, Fault::Fail),
                                         std::tuple(Device::Restoring, Fault::Hang)),
                         NameOfTrouble);

TEST(BootGallery, ShowsTheBootTheCurtainAndTheWaits) {
  const std::map<std::string, Vec2> screens = {{"", {720, 1280}},
                                               {"_narrow", {720, 1560}},
                                               {"_wide", {960, 1280}},
                                               {"_small", {360, 800}},
                                               {"_desktop", {1920, 1080}}};
  for (const auto& [shape, screen] : screens) {
    Playthrough().Play({.player = VeteranPlayer(), .screen = screen}, [&](GameDriver& game) {
      // Holds the boot at this read, so that the plain boot screen and then the panel for a slow
      // connection can be pictured.
      game.faults.Add({.fault = Fault::Hang, .when = cloud::Calls(cloud::RequestKind::Get, "dataVersion")});
      game.Run(1);
      game.Screenshot("boot" + shape);
      game.Run(10);
      EXPECT_TRUE(game.IsShowing("Wifi Panel"));
      game.Screenshot("boot_no_connection" + shape);
      game.faults.Clear();
      // Lets the held read answer normally, unlike FailHeld. The fault is cleared first, so the
      // next read is not held again.
      game.faults.Release();
      ASSERT_TRUE(game.Boot());

      Hold spinner = Core::Instance().firebaseManager->AddSpinnerStack();
      game.Run(1);
      game.Screenshot("spinner" + shape);
      // The hold has to end here, or the spinner would also be in the pictures of the curtain.
      spinner.End();
      Core::Instance().LoadScene(SceneID::HomeScene, /*manualActivation=*/true);
      game.Run(0.5F);
      game.Screenshot("curtain_falling" + shape);
      game.Run(1);
      game.Screenshot("curtain" + shape);
    });
  }
}

}  // namespace
}  // namespace yumblet
