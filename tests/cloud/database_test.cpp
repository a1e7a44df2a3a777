#include <limits>
#include <thread>

#include "base/build_info.h"
#include "cloud/limits.h"
#include "support/cloud/cloud_fixture.h"

namespace yumblet::cloud {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> KeysOf(const Query& query) {
  std::vector<std::string> keys;
  for (const Snapshot& child : Await(query.Get()).Children()) keys.push_back(child.Key());
  return keys;
}

Json Nested(int depth) { return depth == 0 ? Json(1) : Json{{"a", Nested(depth - 1)}}; }

using DatabaseTest = CloudTest;
CLOUD_SUITE(DatabaseTest);

TEST_P(DatabaseTest, ValuesComeBackExactlyAfterARestart) {
  const Json values = {{"ticks", 639'000'000'000'000'001},
                       {"lowest", std::numeric_limits<int64_t>::min()},
                       {"minutes", 209.5},
                       {"no", false},
                       {"emptyText", ""},
                       {"text", std::string("\"'); DROP ★\n\0end", 18)},
                       {"list", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2}},
                       {"emptyList", Json::array()},
                       {"digitKeys", {{"0", "a"}, {"1", "b"}}}};
  Await(SignedIn("ann").Own().Set(values));

  const Snapshot read = Await(Start("ann").Own().Get());
  EXPECT_EQ(read.RawJson(), values.dump());
  EXPECT_EQ(read.Child("ticks").AsInteger(), 639'000'000'000'000'001);
  EXPECT_EQ(read.Child("minutes").AsInteger(), std::nullopt);
  EXPECT_EQ(read.Child("list").Children().at(10).AsNumber(), -1);
  EXPECT_FALSE(read.Child("list").Child("12").Exists());
}

TEST_P(DatabaseTest, WritesReachIntoNodesAndEmptyNodesVanish) {
  const Reference own = SignedIn("ann").Own();
  const std::pair<Changes, const char*> steps[] = {
      {{{"a/b/c", 1}, {"list", {1, 2}}}, R"({"a":{"b":{"c":1}},"list":[1,2]})"},
      {{{"a/b/c/d", 2}, {"list/1", 5}}, R"({"a":{"b":{"c":{"d":2}}},"list":[1,5]})"},
      {{{"a", {{"x", 1}, {"y", nullptr}}}, {"list/0/gone", nullptr}}, R"({"a":{"x":1},"list":[1,5]})"},
      {{{"a/x", nullptr}, {"list/k", 0}}, R"({"list":{"0":1,"1":5,"k":0}})"},
      {{{"list", Json::object()}}, "null"},
  };
  for (const auto& [changes, expected] : steps) {
    Await(own.Update(changes));
    EXPECT_EQ(Await(own.Get()).RawJson(), expected);
  }
}

TEST_P(DatabaseTest, AnUpdateWithOneBadEntryChangesNothing) {
  Device& ann = SignedIn("ann");
  const std::string own = "player_private/" + ann.Id() + "/";
  const std::string profile = "players/" + ann.Id() + "/";
  const std::tuple<std::string, Json, int> entries[] = {
      {"players/other/totalExp", 1, kPermissionDenied},
      {own + "a.b", 1, kInvalidRequest},
      {own + "/a", 1, kInvalidRequest},
      {own + "a\tb", 1, kInvalidRequest},
      {own + "\xff", 1, kInvalidRequest},
      {own + "map", {{"$", 1}}, kInvalidRequest},
      {own + "nan", std::numeric_limits<double>::quiet_NaN(), kInvalidRequest},
      {own + "huge", std::numeric_limits<uint64_t>::max(), kInvalidRequest},
      {profile + "playerName", "\xff", kInvalidRequest},
      {profile + "playerName", std::string(100'000, 'x'), kLimitExceeded},
      {profile + "playerName", std::string(257, 'x'), kLimitExceeded},
      {own + "deep", Nested(kMaxDepth), kLimitExceeded},
      {"purchases/" + ann.Id() + "/debug", std::string(kMaxTextBytes + 1, 'x'), kLimitExceeded},
  };
  for (const auto& [path, value, code] : entries) {
    EXPECT_EQ(Outcome(ann.At("").Update({{own + "gold", 5}, {path, value}})), code) << path;
  }
  Changes many;
  for (size_t i = 0; i <= kMaxUpdateEntries; ++i) many[std::to_string(i)] = 1;
  EXPECT_EQ(Outcome(ann.Own().Update(many)), kLimitExceeded);
  EXPECT_EQ(Outcome(ann.Own().Child("").Set(1)), kInvalidRequest);
  EXPECT_FALSE(Await(ann.Own().Get()).Exists());
}

TEST_P(DatabaseTest, WorkIsDoneInTheOrderAskedAndOffTheCallingThread) {
  Device& ann = SignedIn("ann");
  std::vector<std::thread::id> callers;
  const Subscription listening =
      ann.Own().OnValueChanged([&](const ListenerEvent&) { callers.push_back(std::this_thread::get_id()); });
  std::vector<Task<Snapshot>> reads;
  for (int i = 0; i < 300; ++i) {
    ann.Own().Child("gold").Set(i);
    if (i % 7 == 0) ann.At("players/other/totalExp").Set(i);
    reads.push_back(ann.Own().Child("gold").Get());
  }
  ann.WaitUntilIdle();
  for (int i = 0; i < 300; ++i) ASSERT_EQ(reads[i].Result().AsInteger(), i);
  EXPECT_EQ(callers.size(), 301);
  EXPECT_THAT(callers, testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST_P(DatabaseTest, QueriesSelectAndOrderChildren) {
  const Reference node = SignedIn("ann").Own().Child("node");
  Await(node.Set({{"L1", {{"n", 30}}}, {"L2", {{"n", 4}}}, {"L3", {{"other", 1}}}, {"L4", {{"n", 4}}}}));
  EXPECT_THAT(KeysOf(node.OrderByKey().StartAt("L2")), ElementsAre("L2", "L3", "L4"));
  EXPECT_THAT(KeysOf(node.OrderByChild("n")), ElementsAre("L3", "L2", "L4", "L1"));
  EXPECT_THAT(KeysOf(node.OrderByChild("n").LimitToLast(2)), ElementsAre("L4", "L1"));
  EXPECT_FALSE(Await(node.OrderByKey().StartAt("L5").Get()).Exists());
}

TEST_P(DatabaseTest, TheLeaderboardFollowsThePlayersExperience) {
  const CloudFile backstage = Backstage();
  backstage.Write("players/new", {{"playerName", "No experience yet"}});
  for (const auto& [id, exp] : std::map<std::string, int>{{"a", 900}, {"B", 70}, {"c", 70}, {"d", 5}}) {
    backstage.Write("players/" + id + "/totalExp", exp);
  }
  Device& ann = SignedIn("ann");
  const Query leaders = ann.At("players").OrderByChild("totalExp");
  EXPECT_THAT(KeysOf(leaders.LimitToLast(50)), ElementsAre("new", "d", "B", "c", "a"));

  Await(ann.Own("players").Child("totalExp").Set(100));
  EXPECT_THAT(KeysOf(leaders.LimitToLast(3)), ElementsAre("c", ann.Id(), "a"));
  Await(ann.Own("players").Remove());
  EXPECT_THAT(KeysOf(leaders.LimitToLast(2)), ElementsAre("c", "a"));
}

TEST_P(DatabaseTest, AValueListenerHearsThePresentValueAndThenOnlyChanges) {
  Device& ann = SignedIn("ann");
  Ears ears;
  Subscription listening = ann.Own().Child("id").OnValueChanged(ears.Hear());
  ann.Own().Child("id").Set("one");
  ann.Own().Child("id").Set("one");
  ann.Own().Child("gold").Set(3);
  ann.Own().Set({{"id", "two"}});
  Await(ann.Own().Remove());
  EXPECT_THAT(ears.Take(), ElementsAre("id=null", R"(id="one")", R"(id="two")", "id=null"));

  listening.End();
  Await(ann.Own().Child("id").Set("three"));
  EXPECT_THAT(ears.Take(), IsEmpty());
}

TEST_P(DatabaseTest, AChildListenerHearsEachChildOfAnotherDeviceOnce) {
  Device& ann = SignedIn("ann");
  Device& bob = SignedIn("bob");
  const Reference node = ann.Own("player_public_read");
  Await(node.Set({{"L1", 1}, {"L2", 2}, {"L3", 3}}));
  Ears ears;
  const auto listening = bob.At("player_public_read/" + ann.Id()).OrderByKey().StartAt("L2").OnChildAdded(ears.Hear());
  bob.WaitUntilIdle();
  EXPECT_THAT(ears.Take(), ElementsAre("L2=2", "L3=3"));

  Await(node.Update({{"L0", 0}, {"L2", nullptr}, {"L3", 33}, {"L5", 5}, {"L4/a", 4}}));
  bob.WaitUntilIdle();
  EXPECT_THAT(ears.Take(), ElementsAre(R"(L4={"a":4})", "L5=5"));
}

TEST_P(DatabaseTest, AListenerHearsOtherDevicesUnprompted) {
  Device& ann = SignedIn("ann");
  Device& bob = SignedIn("bob");
  const Promise<> heard;
  const auto listening =
      bob.At("players").OrderByChild("totalExp").LimitToLast(1).OnChildAdded([heard](const ListenerEvent&) {
        heard.Succeed();
      });
  bob.WaitUntilIdle();
  ann.Own("players").Child("totalExp").Set(1);
  EXPECT_EQ(Outcome(heard.GetTask()), kSucceeded);
}

TEST_P(DatabaseTest, AListenerMayThrowWriteOrEndItself) {
  Device& ann = SignedIn("ann");
  Ears ears;
  Subscription listening = ann.Own().Child("list").OnChildAdded([&](const ListenerEvent& event) {
    ears.Hear()(event);
    if (event.snapshot.Key() == "a") throw std::runtime_error("A listener's own fault");
    listening.End();
    ann.Own().Child("done").Set(true);
  });
  ann.Own().Child("list").Set({{"a", 1}, {"b", 2}, {"c", 3}});
  ann.WaitUntilIdle();
  EXPECT_THAT(ears.Take(), ElementsAre("a=1", "b=2"));
  EXPECT_EQ(Backstage().Read("player_private/" + ann.Id() + "/done"), true);
}

TEST_P(DatabaseTest, ListenersAreLimitedUntilSomeEnd) {
  Device& ann = SignedIn("ann");
  std::vector<Subscription> listening;
  listening.reserve(kMaxListenersPerClient);
  for (size_t i = 0; i < kMaxListenersPerClient; ++i) listening.push_back(ann.Own().OnValueChanged([](auto&) {}));
  Ears ears;
  const Subscription refused = ann.Own().Child("a").OnValueChanged(ears.Hear());
  listening.pop_back();
  const Subscription accepted = ann.Own().Child("b").OnValueChanged(ears.Hear());
  ann.WaitUntilIdle();
  EXPECT_THAT(ears.Take(), ElementsAre("error 4", "b=null"));
}

TEST_P(DatabaseTest, DevicesThatWriteOneNodeAtOnceLoseNothing) {
  Device& ann = SignedIn("ann");
  std::filesystem::copy(folder_.Path() / "ann", folder_.Path() / "tablet");
  Device& tablet = Start("tablet");
  const auto writeMany = [](Device* device) {
    for (int i = 0; i < 40; ++i) EXPECT_EQ(Outcome(device->Own().Push().Set(i)), kSucceeded);
  };
  {
    const std::jthread threads[] = {std::jthread(writeMany, &ann), std::jthread(writeMany, &ann),
                                    std::jthread(writeMany, &tablet)};
  }
  EXPECT_EQ(KeysOf(ann.Own()).size(), 120);
}

TEST_P(DatabaseTest, ANewCloudHoldsTheVersionTheTimeAndTheBuiltInNeighbour) {
  Device& ann = Start("ann");
  EXPECT_EQ(Await(ann.At("_newest_version_android").Get()).AsText(), Version());
  ticks_ = (kStart + 90s).ticks;
  EXPECT_EQ(Await(ann.At(".info/serverTimeOffset").Get()).AsInteger(), 90'000);

  ann.SignIn();
  const Snapshot garden = Await(ann.At("player_public_read/_alien/").Get());
  EXPECT_EQ(garden.Key(), "_alien");
  EXPECT_EQ(garden.Child("monstersInGarden").Children().size(), 6);
  EXPECT_EQ(garden.Child("monstersInGardenIds").Children().size(), 6);
}

}  // namespace
}  // namespace yumblet::cloud
