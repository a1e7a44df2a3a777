/*
 * Tests where a profile keeps its data and how a lock lets one running game own it. Names are
 * checked before a folder is made, server addresses are turned into separate folders, and a second
 * start passes its request to the game that holds the lock.
 */
#include "platform/profile.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <set>

#include "platform/profile_lock.h"
#include "support/base/temp_folder.h"

namespace yumblet::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(Profile, RefusesNamesThatAreNotPlain) {
  const TempFolder data;
  // The length is given for the last name because a plain literal would end at its zero byte and
  // become the valid name "a".
  for (const std::string& name : {std::string(), std::string(33, 'a'), std::string("a\0b", 3)}) {
    EXPECT_THROW(Profile(data.Path(), name), std::invalid_argument);
  }
  for (const char* name : {".", "..", "../other", "/etc", "a/b", "a b"}) {
    EXPECT_THROW(Profile(data.Path(), name), std::invalid_argument) << name;
  }
  // A refused name must leave nothing behind on the disk.
  EXPECT_TRUE(fs::is_empty(data.Path()));
}

TEST(Profile, SharesTheCloudAndKeepsAPrivateFolderForEachAddress) {
  const TempFolder data;
  const Profile profile(data.Path(), "Second_player-2");
  EXPECT_EQ(profile.CloudFile(), Profile(data.Path(), kDefaultProfileName).CloudFile());

  const std::string longAddress = "wss://" + std::string(400, 'a');
  const std::vector<std::string> addresses{"",      "embedded",        "ws://a:1",       "ws://a/1",
                                           "../..", longAddress + "1", longAddress + "2"};
  std::set<fs::path> folders;
  for (const std::string& address : addresses) {
    // canonical fails on a path that does not exist, so this also shows that DeviceFolder creates
    // the folder. Resolving it first keeps ".." from hiding in the comparison of parents.
    const fs::path folder = fs::canonical(profile.DeviceFolder(address));
    EXPECT_EQ(folder.parent_path().parent_path(), fs::canonical(profile.Folder()));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    folders.insert(folder);
  }
  EXPECT_EQ(folders.size(), addresses.size());
  EXPECT_EQ(profile.DeviceFolder("ws://a:1/"), profile.DeviceFolder("ws://a:1"));
}

TEST(Profile, TheDataFolderIgnoresARelativeSetting) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataFolder(), "/data/yumblet");
  // A relative path would depend on where the game was started, so it is ignored and the default
  // under HOME is used.
  setenv("XDG_DATA_HOME", "data", 1);
  EXPECT_EQ(DefaultDataFolder(), "/home/player/.local/share/yumblet");
}

TEST(ProfileLock, LaterStartsHandTheirRequestsOverEvenInALongPath) {
  const TempFolder data;
  const Profile profile(data.Path() / std::string(200, 'd'), "one");
  auto running = ProfileLock::AcquireOrHandOver(profile, {});
  ASSERT_TRUE(running);
  // Another profile can be locked while the first is held, so the lock belongs to the profile and
  // not to the whole data folder.
  EXPECT_TRUE(ProfileLock::AcquireOrHandOver(Profile(data.Path(), "two"), {}));

  const std::vector<LaunchRequest> requests{
      {.link = "yumblet://invite?addNeighbor=a"}, {.notificationId = 2}, {"yumblet://b\n3", 104}, {}};
  // An empty result means that the request was handed over. Requests must arrive whole and in
  // order, even with a line break in the link or with nothing in them at all.
  for (const LaunchRequest& request : requests) EXPECT_FALSE(ProfileLock::AcquireOrHandOver(profile, request));
  EXPECT_THAT(running->TakeRequests(), ElementsAreArray(requests));
  EXPECT_THAT(running->TakeRequests(), IsEmpty());
}

TEST(ProfileLock, AKilledGameLeavesTheProfileFree) {
  const TempFolder data;
  const Profile profile(data.Path(), "one");
  const auto runAndDie = [&] {
    // Runs in the child process of EXPECT_EXIT. SIGKILL lets no destructor run, so whatever the
    // lock leaves behind stays there. If the lock were not obtained, the child would not die by
    // this signal and the test would fail.
    if (const auto lock = ProfileLock::AcquireOrHandOver(profile, {})) raise(SIGKILL);
  };
  EXPECT_EXIT(runAndDie(), testing::KilledBySignal(SIGKILL), "");

  auto running = ProfileLock::AcquireOrHandOver(profile, {});
  ASSERT_TRUE(running);
  // The new owner must also receive requests, so remains of the killed game may not stand in the
  // way of the handover.
  EXPECT_FALSE(ProfileLock::AcquireOrHandOver(profile, {.notificationId = 3}));
  EXPECT_EQ(running->TakeRequests().size(), 1U);
}

}  // namespace
}  // namespace yumblet::platform
