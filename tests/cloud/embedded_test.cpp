#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include "base/files.h"
#include "cloud/auth.h"
#include "cloud/store/sqlite.h"
#include "support/base/log_spy.h"
#include "support/base/small_disk.h"
#include "support/cloud/cloud_fixture.h"
#include "support/cloud/faults.h"

namespace yumblet::cloud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class EmbeddedCloudTest : public testing::Test {
 protected:
  TempFolder folder_;
  std::atomic<int64_t> ticks_ = DateTime::FromCalendar(2026, 3, 1).ticks;
  ClientOptions options_ = {.cloudFile = folder_.Path() / "data/cloud.db",
                            .deviceFolder = folder_.Path() / "device",
                            .clock = [this] { return DateTime{ticks_}; }};
};

[[noreturn]] void SaveForEver(const ClientOptions& options, int acknowledgements) {
  Device device(options);
  const Reference root = device.At("");
  const std::string id = device.SignIn();
  for (int count = 1;; ++count) {
    Await(root.Update({{"players/" + id + "/totalExp", count}, {"player_private/" + id + "/count", count}}));
    if (::write(acknowledgements, &count, sizeof count) < 0) ::_exit(1);
  }
}

TEST_F(EmbeddedCloudTest, AnAcknowledgedUpdateSurvivesAKillWhole) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) SaveForEver(options_, ends[1]);
  ::close(ends[1]);
  const FileDescriptor acknowledgements(ends[0]);
  int acknowledged = 0;
  while (::read(acknowledgements.Get(), &acknowledged, sizeof acknowledged) > 0) {
    if (acknowledged == 30) ::kill(child, SIGKILL);
  }
  ::waitpid(child, nullptr, 0);
  ASSERT_GE(acknowledged, 30);

  Device device(options_);
  const auto count = Await(device.Own("players").Child("totalExp").Get()).AsInteger();
  EXPECT_GE(count, acknowledged);
  EXPECT_EQ(Await(device.Own().Child("count").Get()).AsInteger(), count);
}

TEST_F(EmbeddedCloudTest, AClosingClientFinishesItsWorkAndCancelsWhatComesLater) {
  auto device = std::make_unique<Device>(options_);
  device->SignIn();
  const Reference gold = device->Own().Child("gold");
  const Subscription listening = gold.OnValueChanged([](const ListenerEvent&) {});
  const AnyTask save = gold.Set(5);
  device.reset();
  EXPECT_TRUE(save.Succeeded());
  EXPECT_EQ(Outcome(gold.Set(6)), kCancelled);
}

TEST_F(EmbeddedCloudTest, GamesThatStartTogetherMakeOneCloud) {
  options_.seed = 1;
  std::vector<std::future<std::string>> signIns;
  for (int i = 0; i < 6; ++i) {
    options_.deviceFolder = folder_.Path() / std::to_string(i);
    signIns.push_back(std::async(std::launch::async, [options = options_] { return Device(options).SignIn(); }));
  }
  std::set<std::string> ids;
  for (auto& signIn : signIns) ids.insert(signIn.get());
  EXPECT_EQ(ids.size(), 6);
  EXPECT_EQ(fs::status(options_.cloudFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(EmbeddedCloudTest, ASeedRepeatsIdsAndPushKeysWhichSortByAge) {
  options_.seed = 7;
  const auto run = [&](const char* name) {
    options_.cloudFile = (options_.deviceFolder = folder_.Path() / name) / "cloud.db";
    Device device(options_);
    std::vector<std::string> keys = {device.SignIn()};
    for (int i = 0; i < 70; ++i) keys.push_back(device.Own().Push().Key());
    return keys;
  };
  const auto keys = run("first");
  EXPECT_EQ(run("second"), keys);
  EXPECT_EQ(std::adjacent_find(keys.begin() + 1, keys.end(), std::greater_equal()), keys.end());
}

// The device's sign-in is then the only proof left of its account, which the cloud takes back under the same id.
TEST_F(EmbeddedCloudTest, ADamagedForeignOrMissingFileIsMadeAnewAndKeepsTheDevicesAccount) {
  const std::string id = Device(options_).SignIn();
  const std::string sound = ReadFile(options_.cloudFile).value();
  const fs::path foreign = folder_.Path() / "foreign.db";
  Sqlite(foreign, 1s).Run("CREATE TABLE recipes (name)");
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::string(5000, 'x'), "garbage"},
      {sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'), "malformed"},
      {ReadFile(foreign).value(), "foreign"},
      {std::nullopt, "missing"},
  };
  for (const auto& [content, name] : cases) {
    SCOPED_TRACE(name);
    content ? WriteFileDurably(options_.cloudFile, *content) : void(fs::remove(options_.cloudFile));
    LogSpy log;
    {
      Device device(options_);
      Await(device.CheckDependencies());
      EXPECT_EQ(device.Facts().wasRebuilt, content.has_value());
      EXPECT_TRUE(device.Facts().isOnDevice);
      EXPECT_EQ(Outcome(device.Own().Child("gold").Set(1)), kSucceeded);
      EXPECT_EQ(device.GetAuth().CurrentUser()->userId, id);
    }
    EXPECT_THAT(log.Text(), HasSubstr("has taken it back"));
    const fs::path aside = options_.cloudFile.string() + ".damaged1";
    EXPECT_TRUE(ReadFile(aside) == content) << "the damaged file is kept as it was";
    fs::remove(aside);
  }
  // An account that the cloud has is its own, whatever the device's file says, and an id is a key like the cloud's.
  for (const std::string& userId : {id, std::string("a/b")}) {
    WriteFileDurably(options_.deviceFolder / kSignInFile, Json({{"userId", userId}, {"token", "guess"}}).dump());
    Device device(options_);
    EXPECT_EQ(Outcome(device.At("players/" + userId + "/gold").Set(2)), kUnknownDevice) << userId;
  }
}

// A linked player's save carries the social id, which the cloud takes only from the account that is linked to it.
TEST_F(EmbeddedCloudTest, ATakenBackAccountKeepsItsSocialLink) {
  fs::create_directories(options_.deviceFolder);
  const Json kept = {{"userId", "linked"}, {"token", "kept"}, {"socialId", "S1"}, {"name", "Gardener"}};
  WriteFileDurably(options_.deviceFolder / kSignInFile, kept.dump());
  Device device(options_);
  Await(device.CheckDependencies());
  EXPECT_EQ(Outcome(device.At("players/linked/fbId").Set("S1")), kSucceeded);
  device.WaitUntilIdle();
  EXPECT_EQ(device.GetAuth().CurrentUser()->displayName, "Gardener");
}

// Where the disk is the trouble, the player can mend it, and is told how it stands.
TEST_F(EmbeddedCloudTest, AFullOrReadOnlyDiskIsToldAsSuch) {
  const auto disk = MountSmallDisk(folder_.Path() / "disk", "4m");
  if (!disk) GTEST_SKIP() << "this machine lets no test mount a disk";
  options_.cloudFile = *disk / "cloud.db";
  Device(options_).SignIn();
  const auto error = [&](const AnyTask& task) {
    Outcome(task);
    return task.Error();
  };
  {
    Device device(options_);
    const DiskFiller filler(*disk / "filler");
    LogSpy log;
    const TaskError full = error(device.Own().Child("gold").Set(std::string(20000, 'g')));
    EXPECT_EQ(full.code, kDiskFull);
    EXPECT_EQ(full.message, "There is no room left on the disk to save your progress");
  }
  ASSERT_TRUE(SetDiskReadOnly(*disk, true));
  {
    Device device(options_);
    LogSpy log;
    const TaskError readOnly = error(device.Own().Child("gold").Set(1));
    EXPECT_EQ(readOnly.code, kFolderReadOnly);
    EXPECT_EQ(readOnly.message,
              fmt::format("The folder {} cannot be written, so your progress cannot be saved", disk->string()));
  }
  ASSERT_TRUE(SetDiskReadOnly(*disk, false));
  Device device(options_);
  EXPECT_EQ(Outcome(device.Own().Child("gold").Set(3)), kSucceeded);
}

// Damaged while the game runs, the file can be set aside only when the cloud opens again, so the player is told to
// start the game again rather than to look at the connection.
TEST_F(EmbeddedCloudTest, AFileDamagedWhileOpenIsToldAsSuch) {
  Device device(options_);
  device.SignIn();
  for (int count = 0; count < 200; ++count)
    Await(device.Own().Child(fmt::format("k{}", count)).Set(std::string(500, 'x')));
  device.WaitUntilIdle();
  // The cloud keeps its pages in its log until it checkpoints, so the file itself is what gets cut.
  ASSERT_EQ(Sqlite(options_.cloudFile, 1s).Run("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at(0), "0");
  fs::resize_file(options_.cloudFile, 8192);
  LogSpy log;
  const AnyTask read = device.Own().Get();
  Outcome(read);
  EXPECT_EQ(read.Error().code, kCloudDamaged);
  EXPECT_EQ(read.Error().message, "The game's save on this computer has been damaged");
}

TEST_F(EmbeddedCloudTest, ADamagedDocumentFailsOnlyItsOwnCalls) {
  Device device(options_);
  device.SignIn();
  Await(device.Own().Child("gold").Set(1));
  Sqlite(options_.cloudFile, 1s).Run("UPDATE documents SET body = '{' WHERE collection = 'player_private'");
  const AnyTask damaged = device.Own().Child("gold").Set(2);
  EXPECT_EQ(Outcome(device.Own("players").Child("totalExp").Set(2)), kSucceeded);
  EXPECT_EQ(Outcome(damaged), kUnavailable);
}

TEST_F(EmbeddedCloudTest, ALockedFileFailsCallsUntilItIsFree) {
  options_.lockTimeout = 20ms;
  Device device(options_);
  device.SignIn();
  Ears ears;
  const Reference gold = device.Own().Child("gold");
  const Subscription listening = gold.OnValueChanged(ears.Hear());
  device.WaitUntilIdle();

  LogSpy log;
  Sqlite other(options_.cloudFile, 1s);
  other.Run("BEGIN EXCLUSIVE");
  EXPECT_EQ(Outcome(gold.Set(1)), kUnavailable);
  EXPECT_THAT(log.Text(), HasSubstr("locked"));
  other.RollBack();
  EXPECT_EQ(Outcome(gold.Set(2)), kSucceeded);
  EXPECT_THAT(ears.Take(), ElementsAre("gold=null", "gold=2"));
}

TEST_F(EmbeddedCloudTest, TestsCanMakeAnyCallGoWrong) {
  Faults faults;
  faults.Install(options_);
  Device device(options_);
  const std::string own = "player_private/" + device.SignIn();
  const CloudFile file(options_.cloudFile);
  const std::map<std::string, Fault> faultByKey = {
      {"failed", Fault::Fail}, {"cancelled", Fault::Cancel}, {"hung", Fault::Hang}, {"unanswered", Fault::LoseAnswer}};
  std::map<std::string, AnyTask> saves;
  for (const auto& [key, fault] : faultByKey) {
    faults.Add({.fault = fault, .when = Calls(RequestKind::Update, "/" + key)});
    saves[key] = device.Own().Child(key).Set(1);
  }
  device.WaitUntilIdle();
  EXPECT_EQ(Outcome(saves["failed"]), kUnavailable);
  EXPECT_EQ(Outcome(saves["cancelled"]), kCancelled);
  EXPECT_EQ(Outcome(saves["unanswered"]), kUnavailable);
  EXPECT_FALSE(saves["hung"].IsDone());
  EXPECT_EQ(file.Read(own), Json({{"unanswered", 1}}));
  faults.Release();
  EXPECT_EQ(Outcome(saves["hung"]), kSucceeded);

  faults.Add({.fault = Fault::Late, .callNumber = 2, .delay = 12s});
  for (int gold = 1; gold <= 3; ++gold) device.Own().Child("gold").Set(gold);
  device.WaitUntilIdle();
  EXPECT_EQ(file.Read(own + "/gold"), 1);
  ticks_ += TimeSpan(12s).count();
  device.WaitUntilIdle();
  EXPECT_EQ(file.Read(own + "/gold"), 3);
}

}  // namespace
}  // namespace yumblet::cloud
