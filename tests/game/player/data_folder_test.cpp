// What the player sees when the data folder is damaged or full, and that nothing which the game showed as saved is
// lost.

#include <gmock/gmock.h>
#include "base/files.h"
#include "cloud/error.h"
#include "cloud/store/sqlite.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "support/base/small_disk.h"
#include "support/base/temp_folder.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

namespace fs = std::filesystem;
using SaveManager::playerData;
using testing::HasSubstr;

bool WaitForText(GameDriver& game, std::string_view text) {
  return game.RunUntil([&] { return game.IsTextShowing(text); }, 15);
}

// As a purchase saves: the balance changes in memory, and on screen, only once the cloud has it.
AnyTask SaveGold(int gold) {
  SaveManager::AddToSaveQueue("gold", gold);
  return SaveManager::SaveToFirebaseAllQueued(
      {.OnCompletedAction = [gold] { playerData.gold = gold; }, .autoSaveLocal = true, .blockInput = true});
}

// The device's save, as it stands once the cloud has taken it back: a save stamps a new version, and may count a day.
void ExpectDeviceSaveKept(GameDriver& game, PlayerData kept) {
  kept.dataVersion = playerData.dataVersion;
  kept.daysLogin = playerData.daysLogin;
  EXPECT_EQ(playerData, kept);
  EXPECT_EQ(SaveManager::LoadGame(), playerData);
  game.ExpectMemoryEqualsCloud();
}

TEST(DataFolder, AnEmbeddedCloudThatLostItsFileTakesThePlayerBackFromTheDevice) {
  struct Mishap {
    const char* name;
    std::function<void(const fs::path&)> befall;
    bool isDamage;
  };
  const Mishap mishaps[] = {
      {"deleted", [](const fs::path& file) { fs::remove(file); }, false},
      {"cut short", [](const fs::path& file) { fs::resize_file(file, 8192); }, true},
      {"garbage", [](const fs::path& file) { WriteFileDurably(file, std::string(20000, '\x5a')); }, true},
  };

  Playthrough story;
  PlayerData player = VeteranPlayer();
  player.gold = 4321;
  story.Play({.player = player}, [&](GameDriver& game) {
    ASSERT_TRUE(game.Boot());
    story.Tell("id", game.UserId());
  });
  const std::string id = story.Hear("id");
  const fs::path cloudFile = platform::Profile(story.DataFolder(), platform::kDefaultProfileName).CloudFile();
  for (const Mishap& mishap : mishaps) {
    SCOPED_TRACE(mishap.name);
    mishap.befall(cloudFile);
    const std::optional<std::string> damaged = ReadFile(cloudFile);
    story.Play([&](GameDriver& game) {
      if (mishap.isDamage) {
        ASSERT_TRUE(WaitForText(game, "Save Repaired"));
        EXPECT_TRUE(game.IsTextShowing("rebuilt from this profile's own save"));
        game.Tap("Popup Button");
      }
      ASSERT_TRUE(game.WaitForScene(SceneID::HomeScene)) << "no consent is asked of a returning player";
      EXPECT_EQ(game.UserId(), id);
      ExpectDeviceSaveKept(game, player);
      EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
    });
    if (mishap.isDamage) {
      const fs::path aside = cloudFile.string() + ".damaged1";
      EXPECT_TRUE(ReadFile(aside) == damaged) << "the damaged file is kept as it was";
      fs::remove(aside);
      fs::remove(aside.string() + "-wal");
    }
    EXPECT_FALSE(fs::exists(story.DeviceFolder() / "playerData.sav.replaced1"));
    EXPECT_FALSE(fs::exists(story.DeviceFolder() / "sign_in.json.replaced1"));
  }

  // And the next start is an ordinary one.
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.WaitForScene(SceneID::HomeScene));
    EXPECT_FALSE(game.IsTextShowing("Save Repaired"));
    EXPECT_EQ(playerData.gold, player.gold);
  });
}

TEST(DataFolder, ACloudFileDamagedDuringPlayAsksForARestartWhichRepairsIt) {
  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [&](GameDriver& game) {
    ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
    SaveGold(1000);
    ASSERT_TRUE(game.WaitUntilAtRest());
    const fs::path cloudFile = platform::Profile(story.DataFolder(), platform::kDefaultProfileName).CloudFile();
    // What the cloud holds is in its file, not only in its log, when the file is cut short.
    const auto checkpoint = cloud::Sqlite(cloudFile, std::chrono::seconds(1)).Run("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_EQ(checkpoint.at(0).at(0), "0");
    fs::resize_file(cloudFile, 8192);
    SaveGold(2000);
    ASSERT_TRUE(WaitForText(game, "Save Damaged"));
    EXPECT_TRUE(game.IsTextShowing("Close the game and start it again"));
    EXPECT_FALSE(game.IsTextShowing("Make sure you are connected to the Internet"));
    EXPECT_EQ(playerData.gold, 1000);
    game.log.TakeErrors();
    // The player closes the game, which would tell of the damage again on its way out.
    story.Kill(game);
  });
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(WaitForText(game, "Save Repaired"));
    game.Tap("Popup Button");
    ASSERT_TRUE(game.WaitForScene(SceneID::HomeScene));
    EXPECT_EQ(playerData.gold, 1000);
    game.ExpectMemoryEqualsCloud();
  });
}

TEST(DataFolder, AFullDiskIsToldAsSuchAndRetrySavesOnceThereIsRoom) {
  TempFolder folder;
  const auto disk = MountSmallDisk(folder.Path() / "disk", "16m");
  if (!disk) GTEST_SKIP() << "this machine lets no test mount a disk";

  GameDriver game({.player = VeteranPlayer(), .dataFolder = *disk});
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  SaveGold(1000);
  ASSERT_TRUE(game.WaitUntilAtRest());
  ASSERT_EQ(playerData.gold, 1000);
  {
    const DiskFiller filler(*disk / "filler");
    SaveGold(2000);
    ASSERT_TRUE(WaitForText(game, "Disk Full"));
    EXPECT_TRUE(game.IsTextShowing("There is no room left on the disk to save your progress"));
    EXPECT_FALSE(game.IsTextShowing("Make sure you are connected to the Internet"));
    EXPECT_EQ(playerData.gold, 1000) << "the gold that was not saved was never shown";
    EXPECT_THAT(game.log.TakeErrors(), testing::Contains(HasSubstr("disk is full")));

    // Still full: the same words again.
    game.Tap("Popup Button");
    ASSERT_TRUE(WaitForText(game, "Disk Full"));
    game.log.TakeErrors();
  }
  game.Tap("Popup Button");
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  EXPECT_EQ(playerData.gold, 1000);
  SaveGold(3000);
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(playerData.gold, 3000);
  game.ExpectMemoryEqualsCloud();
  EXPECT_EQ(SaveManager::LoadGame()->gold, 3000);
}

// The rights to the folder taken away while the game runs: the cloud's open file can still be written, but no new file
// can, the device's save among them. Whatever the player was shown as saved is there at the next start.
TEST(DataFolder, AFolderThatBecomesReadOnlyDuringPlayLosesNothingThatWasShownAsSaved) {
  if (!TakeOwnMounts()) GTEST_SKIP() << "this machine lets no test mount anything";
  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [&](GameDriver& game) {
    ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
    SaveGold(1000);
    ASSERT_TRUE(game.WaitUntilAtRest());
    ASSERT_TRUE(LayReadOnlyView(story.DataFolder()));
    SaveGold(2000);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsTextShowing("Cannot Save") || playerData.gold == 2000; }, 15));
    game.Run(1);
    const bool isTold = game.IsTextShowing("Cannot Save");
    const int shown = playerData.gold;
    EXPECT_FALSE(game.IsTextShowing("Make sure you are connected to the Internet"));
    ASSERT_TRUE(LiftReadOnlyView(story.DataFolder()));
    EXPECT_NE(isTold, shown == 2000) << "the gold is shown once it is saved, or the player is told why not";
    story.Tell("shown", std::to_string(shown));
    game.log.TakeErrors();
  });
  const int shown = std::stoi(story.Hear("shown"));
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.WaitForScene(SceneID::HomeScene));
    EXPECT_EQ(playerData.gold, shown);
    game.ExpectMemoryEqualsCloud();
    EXPECT_EQ(SaveManager::LoadGame()->gold, shown) << "the device's save has caught up with the cloud";
  });
}

TEST(DataFolderGallery, ShowsTheRepairAndTheDiskFaults) {
  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [](GameDriver& game) { ASSERT_TRUE(game.Boot()); });
  WriteFileDurably(platform::Profile(story.DataFolder(), platform::kDefaultProfileName).CloudFile(), "garbage");
  story.Play([](GameDriver& game) {
    ASSERT_TRUE(WaitForText(game, "Save Repaired"));
    game.Run(1);
    game.Screenshot("save_repaired");
    game.Tap("Popup Button");
    ASSERT_TRUE(game.Boot());
    const std::pair<TaskError, const char*> faults[] = {
        {{cloud::kDiskFull, "There is no room left on the disk to save your progress"}, "disk_full"},
        {{cloud::kFolderReadOnly,
          "The folder /home/player/.local/share/yumblet cannot be written, so your progress cannot be saved"},
         "folder_read_only"}};
    for (const auto& [error, name] : faults) {
      Core::Instance().firebaseManager->ConnectionFaulted(error);
      game.Run(1);
      game.Screenshot(name);
      game.Tap("Popup Button");
      ASSERT_TRUE(game.Boot());
    }
    // Its button ends the game.
    Core::Instance().firebaseManager->ConnectionFaulted(
        {cloud::kCloudDamaged, "The game's save on this computer has been damaged"});
    game.Run(1);
    game.Screenshot("save_damaged");
  });
}

}  // namespace
}  // namespace yumblet
