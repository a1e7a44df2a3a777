/*
 * Checks which reads and writes the cloud grants to a signed-in player and to a device without an
 * account. Most tests are tables whose paths and values hold placeholders: Fill puts in the real
 * ids, and CheckWrites or MayRead tries each row and compares the outcome. State that the players
 * could not write themselves is put in place through `backstage_`, which also reads back what
 * really stands there. The garden-log tests lean on key order, where the first key counts as the
 * oldest entry.
 */
#include "base/strings.h"
#include "cloud/limits.h"
#include "support/cloud/cloud_fixture.h"

namespace yumblet::cloud {
namespace {

using namespace std::chrono_literals;

constexpr bool kAllowed = true;
constexpr bool kRefused = false;

// One row of a table: a label for the failure message, the verdict expected for the caller, and
// the changes that go out together in one update.
struct WriteCase {
  const char* what;
  bool isAllowed;
  Changes changes;
};

// The four paths of a garden-log entry, as the game sends them, with some of them replaced or joined by others.
Changes Catch(const std::string& entry, Changes changes = {}) {
  // `insert` leaves a key that is already there alone, so what the case passes in wins over these
  // defaults. With {own + "/claimed", true} passed in, the update holds that value and the three
  // other default paths.
  changes.insert({{entry + "/rodozaz", "<U>"}, {entry + "/claimed", false}, {entry + "/monsterId", 3}});
  changes.insert({entry + "/slotId", "slot"});
  return changes;
}

// The same four children that Catch sends as separate paths, but as one value for Arrange to
// store.
Json Entry(const std::string& catcher, bool claimed) {
  return {{"rodozaz", catcher}, {"claimed", claimed}, {"monsterId", 3}, {"slotId", "slot"}};
}

// In the tables <U> is the caller, <S> the social account linked to the caller, and <X> another player.
class AccessRulesTest : public CloudTest {
 protected:
  // Links the account first, because the rules for fbId and fb_ids compare what is written with
  // the social id linked to the caller.
  AccessRulesTest() { Await(caller_.GetAuth().LinkWithCredential({social_.accessToken})); }

  std::string Fill(const std::string& text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "<U>", caller_.Id()), "<X>", otherId_), "<S>", social_.profile.id);
  }

  int Update(Device& device, const Changes& changes) {
    // Goes through the JSON text, so that placeholders are replaced in paths, nested keys and
    // values alike.
    return Outcome(device.At("").Update(Json::parse(Fill(Json(changes).dump())).get<Changes>()));
  }

  // Stores what the rules keep players from writing, such as a whole log.
  void Arrange(const std::string& path, const Json& value) {
    backstage_.Write(Fill(path), Json::parse(Fill(value.dump())));
  }

  // `arrange` runs before every case. Nothing is ever allowed to a stranger.
  void CheckWrites(const std::vector<WriteCase>& cases, const Action& arrange = [] {}) {
    for (const auto& [what, isAllowed, changes] : cases) {
      // Repeated for each case, because an allowed update changes the state that the next case
      // starts from.
      arrange();
      // The stranger goes first and must be refused, so the caller still meets the arranged state.
      EXPECT_EQ(Update(stranger_, changes), kPermissionDenied) << what;
      EXPECT_EQ(Update(caller_, changes), isAllowed ? kSucceeded : kPermissionDenied) << what;
      // An allowed update must also succeed on top of its own result, as when the answer to the
      // first was lost. By then a message or entry that it deletes is already gone.
      if (isAllowed) EXPECT_EQ(Update(caller_, changes), kSucceeded) << what << ", sent again";
    }
  }

  // Reading and listening are judged alike.
  static bool MayRead(Device& device, const Query& query) {
    Ears ears;
    const Subscription listening = query.OnValueChanged(ears.Hear());
    const int outcome = Outcome(query.Get());
    // Gives the listener time to hear its first value or its error before the ears are read.
    device.WaitUntilIdle();
    // Without this, any other failure would pass for a refusal.
    EXPECT_THAT(outcome, testing::AnyOf(kSucceeded, kPermissionDenied));
    // The first thing heard must be the error exactly when the single read was refused.
    EXPECT_EQ(ears.Take().at(0) == "error 2", outcome != kSucceeded);
    return outcome == kSucceeded;
  }

  // Must be declared before `social_`, which is made through it.
  Device& caller_ = SignedIn("caller");
  // Never signs in, so it stands for a client without an account.
  Device& stranger_ = Start("stranger");
  const std::string otherId_ = SignedIn("other").Id();
  const SocialLogin social_ = caller_.NewSocialAccount("Gardener");
  const CloudFile backstage_ = Backstage();
};
CLOUD_SUITE(AccessRulesTest);

const std::string kOwnLog = "player_public_write/<U>/gardenLog";
const std::string kOtherLog = "player_public_write/<X>/gardenLog";
const std::string kOwnInbox = "player_public_write/<U>/neighborRequest";
const std::string kOtherInbox = "player_public_write/<X>/neighborRequest";

TEST_P(AccessRulesTest, Reads) {
  // Judged from the caller and the stranger alone: SignedIn includes what the caller may read as
  // its owner, such as player_private/<U>, and Nobody includes what is merely closed to these two,
  // such as purchases/<X>/1. Within this test the enumerator SignedIn hides the fixture's function
  // of that name.
  enum Readers { Nobody, SignedIn, Anyone };
  const std::pair<std::string, Readers> cases[] = {
      {"_newest_version_android", Anyone},
      {".info/serverTimeOffset", Anyone},
      {"", Nobody},
      {"unknown/<U>", Nobody},
      {"players", Nobody},
      {"players/<X>", SignedIn},
      {"player_private", Nobody},
      {"player_private/<U>", SignedIn},
      {"player_private/<X>/gold", Nobody},
      {"player_public_read", Nobody},
      {"player_public_read/<X>/cooldowns/c2/startDate", SignedIn},
      {"player_public_write/<U>", Nobody},
      {"player_public_write/<U>/other", Nobody},
      {"player_public_write/_alien/gardenLog", SignedIn},
      {kOtherLog, SignedIn},
      {kOtherInbox, SignedIn},
      {"fb_ids", Nobody},
      {"fb_ids/anybody", SignedIn},
      {"purchases/<U>/1", SignedIn},
      {"purchases/<X>/1", Nobody},
      {"player_debug/<U>", Nobody},
  };
  for (const auto& [path, readers] : cases) {
    EXPECT_EQ(MayRead(caller_, caller_.At(Fill(path))), readers != Nobody) << path;
    EXPECT_EQ(MayRead(stranger_, stranger_.At(Fill(path))), readers == Anyone) << path;
  }
  // Fails as an invalid request and not for lack of permission, which MayRead would not accept as
  // an outcome, so it stands outside the table.
  EXPECT_EQ(Outcome(caller_.At(Fill(".social_accounts/<S>")).Get()), kInvalidRequest);

  // The node itself is closed to reading, as the table shows, but this one query on it is open:
  // ordered by totalExp and limited to the last 50. A limit of 51, no limit, another order or a
  // missing account closes it again.
  const Query leaders = caller_.At("players").OrderByChild("totalExp");
  EXPECT_TRUE(MayRead(caller_, leaders.LimitToLast(50)));
  EXPECT_FALSE(MayRead(caller_, leaders.LimitToLast(51)));
  EXPECT_FALSE(MayRead(caller_, leaders));
  EXPECT_FALSE(MayRead(caller_, leaders.OrderByChild("playerLevel").LimitToLast(50)));
  EXPECT_FALSE(MayRead(stranger_, stranger_.At("players").OrderByChild("totalExp").LimitToLast(50)));
}

TEST_P(AccessRulesTest, WritesOfPersonalNodes) {
  for (const std::string top : {"player_private", "player_public_read", "purchases", "player_debug"}) {
    SCOPED_TRACE(top);
    // Deleting where nothing stands would change no data, yet it must be refused like any other
    // write below another player's id.
    CheckWrites({{"own", kAllowed, {{top + "/<U>/a/b", 1}}},
                 {"another's", kRefused, {{top + "/<X>/a", 1}}},
                 {"deleting what another has not", kRefused, {{top + "/<X>/a", nullptr}}},
                 {"the whole top node", kRefused, {{top, {{"<U>", 1}}}}}});
  }
  // A link has two halves, the fbId in the profile and the mapping back, and both must match the
  // account linked to the caller. So <S> to <U> passes, while famous to <U> and <S> to <X> do not.
  CheckWrites({
      {"the version", kRefused, {{"_newest_version_android", "9.9"}}},
      {"below the version", kRefused, {{"_newest_version_android/<U>", "9.9"}}},
      {"an unknown top node", kRefused, {{"unknown/<U>", 1}}},
      {"the built-in neighbour", kRefused, {{"player_public_read/_alien/monstersInGarden", {1}}}},
      {"the linked social id", kAllowed, {{"players/<U>/fbId", "<S>"}, {"fb_ids/<S>", "<U>"}}},
      {"another social id", kRefused, {{"players/<U>/fbId", "famous"}}},
      {"another social id inside the profile", kRefused, {{"players/<U>", {{"fbId", "famous"}}}}},
      {"mapping another social id", kRefused, {{"fb_ids/famous", "<U>"}}},
      {"mapping to another player", kRefused, {{"fb_ids/<S>", "<X>"}}},
      {"deleting the mapping", kRefused, {{"fb_ids/<S>", nullptr}}},
  });
  // Only the failure counts here, whatever its code, so this write cannot be a row of the table,
  // which expects a permission error.
  EXPECT_NE(Update(caller_, {{".info/serverTimeOffset", 1}}), kSucceeded);
}

// Fifty profiles make one answer of the leaderboard, to every player who asks for it.
TEST_P(AccessRulesTest, AProfileHoldsOnlyWhatTheGameWritesThere) {
  const std::string own = "players/<U>";
  // A field can arrive by its own path or inside a whole profile, and the same limits must hold
  // both ways: `pad` is refused as a path and also as a child beside a good level. Types count
  // too, so a level of 7 passes and 2.5 does not.
  CheckWrites({
      {"the game's fields",
       kAllowed,
       {{own + "/playerLevel", 7},
        {own + "/totalExp", 1200},
        {own + "/playerName", "Gärtner 🌱"},
        {own + "/dataVersion", 1'767'000'000'000}}},
      {"a whole profile", kAllowed, {{own, {{"playerLevel", 2}, {"playerName", "Ann"}, {"totalExp", 5}}}}},
      {"a field deleted", kAllowed, {{own + "/playerName", nullptr}}},
      {"another's", kRefused, {{"players/<X>/totalExp", 1}}},
      {"deleting what another has not", kRefused, {{"players/<X>/totalExp", nullptr}}},
      {"padding", kRefused, {{own + "/pad", std::string(8000, 'x')}}},
      {"padding in a whole profile", kRefused, {{own, {{"playerLevel", 2}, {"pad", "x"}}}}},
      {"below a field", kRefused, {{own + "/totalExp/a", 1}}},
      {"experience as a text", kRefused, {{own + "/totalExp", "1200"}}},
      {"part of a level", kRefused, {{own + "/playerLevel", 2.5}}},
      {"a name that is a map", kRefused, {{own + "/playerName", {{"a", "b"}}}}},
      {"a profile that is a number", kRefused, {{own, 5}}},
      {"a social id that is no key", kRefused, {{own + "/fbId", "a/b"}}},
  });
}

TEST_P(AccessRulesTest, WritesOfInboxes) {
  // A message is keyed by its sender, so the caller may write only its own key in another's inbox
  // and may only delete in its own inbox. Accepting does both in one update. The pending message
  // from <X> is there before every case, so writing "pending" over it would change nothing and
  // must still be refused.
  CheckWrites(
      {
          {"asking", kAllowed, {{kOtherInbox + "/<U>", "pending"}}},
          {"accepting", kAllowed, {{kOtherInbox + "/<U>", "add"}, {kOwnInbox + "/<X>", nullptr}}},
          {"removing", kAllowed, {{kOtherInbox + "/<U>", "remove"}}},
          {"another message", kRefused, {{kOtherInbox + "/<U>", "hello"}}},
          {"below a message", kRefused, {{kOtherInbox + "/<U>/a", "add"}}},
          {"a forged sender", kRefused, {{kOtherInbox + "/third", "add"}}},
          {"a forged sender in the own inbox", kRefused, {{kOwnInbox + "/<X>", "add"}}},
          {"another's message as it stands", kRefused, {{kOwnInbox + "/<X>", "pending"}}},
          {"deleting in another's inbox", kRefused, {{kOtherInbox + "/<U>", nullptr}}},
          {"a whole inbox", kRefused, {{kOtherInbox, {{"<U>", "add"}}}}},
          {"beside the inbox", kRefused, {{"player_public_write/<U>/other/a", 1}}},
          {"no account", kRefused, {{"player_public_write/nobody/neighborRequest/<U>", "add"}}},
      },
      [&] { Arrange(kOwnInbox, {{"<X>", "pending"}}); });
}

TEST_P(AccessRulesTest, WritesOfGardenLogs) {
  // Keys lie relative to the start time of the test. Ten minutes ahead is the last that passes,
  // and one second more is refused.
  const auto keyAt = [](TimeSpan ahead) { return fmt::format("/L{}", (kStart + ahead).ticks); };
  const std::string own = kOwnLog + keyAt(0s);
  const std::string other = kOtherLog + keyAt(0s);
  // Both logs hold 25 entries, from L100 on.
  Json log = {{"L100", Entry("<X>", false)}, {"L101", Entry("<U>", false)}};
  // Adds the 23 entries from L102 to L124, which with the two above make 25, the size at which a
  // visitor may push out the oldest.
  for (int time = 102; time < 125; ++time) log[fmt::format("L{}", time)] = Entry("<X>", true);

  // A plain catch passes although the log holds 25, so pushing out the oldest is a right that
  // comes with a catch and not a duty. It is tied to exactly one new entry and to L100: deleting
  // alone, deleting two, deleting L101 or deleting beside the existing L101 is refused. Keys sort
  // as text, so L9 would stand above L124 and hardly ever become the oldest.
  CheckWrites(
      {
          {"a catch at home", kAllowed, Catch(own, {{own + "/claimed", true}})},
          {"a catch on a visit", kAllowed, Catch(other)},
          {"ten minutes ahead", kAllowed, Catch(kOtherLog + keyAt(10min))},
          {"further ahead", kRefused, Catch(kOtherLog + keyAt(10min + 1s))},
          {"a key without its letter", kRefused, Catch(kOtherLog + "/500")},
          {"a key with a sign", kRefused, Catch(kOtherLog + "/L-5")},
          {"a key beyond all time", kRefused, Catch(kOtherLog + "/L99999999999999999999999")},
          {"a key that sorts after all others", kRefused, Catch(kOtherLog + "/L9")},
          {"a forged catcher", kRefused, Catch(own, {{own + "/rodozaz", "<X>"}})},
          {"claimed by the visitor", kRefused, Catch(other, {{other + "/claimed", true}})},
          {"half a monster", kRefused, Catch(other, {{other + "/monsterId", 1.5}})},
          {"a number for a slot", kRefused, Catch(other, {{other + "/slotId", 1}})},
          {"a child missing", kRefused, Catch(other, {{other + "/slotId", nullptr}})},
          {"a child too many", kRefused, Catch(other, {{other + "/extra", 1}})},
          {"in the built-in garden", kRefused, Catch("player_public_write/_alien/gardenLog/L500")},
          {"over another's entry", kRefused, Catch(kOtherLog + "/L100")},
          {"changing the own entry", kRefused, {{kOtherLog + "/L101/monsterId", 24}}},
          {"the owner claims", kAllowed, {{kOwnLog + "/L100/claimed", true}}},
          {"the owner claims with a text", kRefused, {{kOwnLog + "/L100/claimed", "yes"}}},
          {"the owner changes the monster", kRefused, {{kOwnLog + "/L100/monsterId", 24}}},
          {"a visitor claims", kRefused, {{kOtherLog + "/L101/claimed", true}}},
          {"a visitor claims what is gone", kRefused, {{kOtherLog + "/L5/claimed", true}}},
          {"the owner deletes", kAllowed, {{kOwnLog + "/L124", nullptr}}},
          {"a visitor pushes out the oldest", kAllowed, Catch(other, {{kOtherLog + "/L100", nullptr}})},
          {"a visitor pushes out a newer one", kRefused, Catch(other, {{kOtherLog + "/L101", nullptr}})},
          {"a visitor pushes out two", kRefused,
           Catch(other, {{kOtherLog + "/L100", nullptr}, {kOtherLog + "/L102", nullptr}})},
          {"two catches at once", kRefused, Catch(other, Catch(kOtherLog + keyAt(1s)))},
          {"a visitor only deletes", kRefused, {{kOtherLog + "/L100", nullptr}}},
          {"a visitor deletes beside an old catch", kRefused,
           Catch(kOtherLog + "/L101", {{kOtherLog + "/L100", nullptr}})},
          {"a whole log", kRefused, {{kOtherLog, nullptr}}},
      },
      [&] {
        // Puts both logs back, so that every case finds L100 as the oldest of 25.
        Arrange(kOwnLog, log);
        Arrange(kOtherLog, log);
      });
}

// The visitor keys its catches almost ten minutes ahead, so that by key order they stand above every catch that follows
// them, and the owner's next catch would be the oldest.
TEST_P(AccessRulesTest, AVisitorCannotWipeAnothersGardenLog) {
  const auto pathAt = [](TimeSpan since) { return fmt::format("{}/L{}", kOtherLog, (kStart + since).ticks); };
  Json log;
  // The owner's log is full: 25 entries, one for each second from 25 seconds before the start to 1
  // second before it.
  for (int age = 25; age > 0; --age) log[fmt::format("L{}", (kStart - age * 1s).ticks)] = Entry("<X>", true);
  Arrange(kOtherLog, log);
  // Reads the log anew at each call, because every catch that pushes one out changes the answer.
  // JSON objects are sorted by key, and these tick counts have the same number of digits, so the
  // first key is the earliest.
  const auto oldest = [&] { return kOtherLog + "/" + backstage_.Read(Fill(kOtherLog)).begin().key(); };

  Changes flood = {{pathAt(-25s), nullptr}};
  // Catch adds its four paths to the changes it is given, so the loop gathers 24 catches and one
  // deletion into a single update. Their keys run from 9:24 to 9:47 minutes ahead, each within the
  // ten minutes that a single catch may use.
  for (int number = 0; number < 24; ++number) flood = Catch(pathAt(9min + 24s + number * 1s), flood);
  EXPECT_EQ(Update(caller_, flood), kPermissionDenied) << "many catches in one update";

  // A device whose clock runs fast may key one catch ahead, but no more stand above those that follow.
  EXPECT_EQ(Update(caller_, Catch(pathAt(9min + 50s), {{oldest(), nullptr}})), kSucceeded);
  EXPECT_EQ(Update(caller_, Catch(pathAt(9min + 51s), {{oldest(), nullptr}})), kPermissionDenied);

  // One at a time, as the game saves them, each may push out only the oldest, and only from a full log.
  for (int number = 0; number < 23; ++number) {
    // `pushedOut` is read before the update, since afterwards oldest() names the next entry.
    const std::string caught = pathAt(number * 100ms), pushedOut = oldest();
    EXPECT_EQ(Update(caller_, Catch(caught, {{pathAt(-1s), nullptr}})), kPermissionDenied) << number;
    EXPECT_EQ(Update(caller_, Catch(caught, {{pushedOut, nullptr}})), kSucceeded) << number;
    EXPECT_EQ(Update(caller_, Catch(caught, {{pushedOut, nullptr}})), kSucceeded) << "sent again";
    // A catch that already stands in the log must not pay for another deletion, or a visitor could
    // empty the log by sending one catch over and over.
    EXPECT_EQ(Update(caller_, Catch(caught, {{oldest(), nullptr}})), kPermissionDenied) << "sent again, pushing out";
  }
  // The early catch replaced the entry at -25 seconds, and the 23 rounds replaced those from -24
  // to -2. What is left is the entry at -1, the 23 new ones and the early one, 25 in all.
  EXPECT_EQ(backstage_.Read(Fill(kOtherLog)).size(), 25);
  EXPECT_TRUE(backstage_.Read(Fill(pathAt(-1s))).is_object()) << "the owner's newest catch";

  // The owner's new catch outlives as many others' catches as stand in the log before it.
  const std::string owners = pathAt(3s);
  // Stored beside the 25 entries, so the log now holds 26. Of these, 24 are older than this one:
  // the entry at -1 second and the 23 catches from the loop above. The 24 rounds below therefore
  // remove just those, and the owner's catch ends as the oldest but still stands.
  backstage_.Write(Fill(owners), Json::parse(Fill(Entry("<X>", true).dump())));
  for (int number = 0; number < 24; ++number) {
    EXPECT_EQ(Update(caller_, Catch(pathAt(3s + (number + 1) * 100ms), {{owners, nullptr}})), kPermissionDenied)
        << number;
    EXPECT_EQ(Update(caller_, Catch(pathAt(3s + (number + 1) * 100ms), {{oldest(), nullptr}})), kSucceeded) << number;
  }
  // Being the oldest is not enough, since a deletion needs a new catch beside it.
  EXPECT_EQ(Update(caller_, {{owners, nullptr}}), kPermissionDenied) << "only deleting";
  EXPECT_EQ(oldest(), owners);
}

TEST_P(AccessRulesTest, AVisitorDeletesNothingFromALogThatIsNotFull) {
  Json log;
  // Makes 24 entries, one short of a full log, so even the oldest may not be pushed out.
  for (int time = 100; time < 124; ++time) log[fmt::format("L{}", time)] = Entry("<X>", true);
  Arrange(kOtherLog, log);
  const std::string other = fmt::format("{}/L{}", kOtherLog, kStart.ticks);
  EXPECT_EQ(Update(caller_, Catch(other, {{kOtherLog + "/L100", nullptr}})), kPermissionDenied);
  // L99 was never there, so deleting it takes nothing from the owner and the catch goes through as
  // the 25th entry.
  EXPECT_EQ(Update(caller_, Catch(other, {{kOtherLog + "/L99", nullptr}})), kSucceeded) << "one that is gone";
  EXPECT_EQ(backstage_.Read(Fill(kOtherLog)).size(), 25);
}

TEST_P(AccessRulesTest, LateClaimsAndRepeatedCatchesWriteNothing) {
  // Claiming an entry that is gone counts as done for the owner, but it must not create an L5 that
  // holds nothing but `claimed`.
  EXPECT_EQ(Update(caller_, {{kOwnLog + "/L5/claimed", true}}), kSucceeded);
  EXPECT_EQ(backstage_.Read(Fill(kOwnLog)), nullptr);

  // The owner has already claimed this catch of the caller. Sending the catch again, with
  // `claimed` false, must succeed without undoing the claim, while the same false sent alone is
  // refused.
  Arrange(kOtherLog + "/L5", Entry("<U>", true));
  EXPECT_EQ(Update(caller_, Catch(kOtherLog + "/L5")), kSucceeded);
  EXPECT_EQ(Update(caller_, {{kOtherLog + "/L5/claimed", false}}), kPermissionDenied);
  EXPECT_EQ(backstage_.Read(Fill(kOtherLog + "/L5/claimed")), true);
}

TEST_P(AccessRulesTest, AFullLogOrInboxDoesNotGrow) {
  Json log, inbox;
  // Filled through `backstage_` to exactly the limit, so one more entry is one too many.
  for (size_t i = 0; i < kMaxLogEntries; ++i) log[fmt::format("L{}", 1000 + i)] = Entry("a", true);
  for (size_t i = 0; i < kMaxInboxEntries; ++i) inbox[std::to_string(i)] = "pending";
  Arrange(kOtherLog, log);
  Arrange(kOtherInbox, inbox);
  // The rules would let this message in. It is the size of the inbox that stops it, hence another
  // code than for a refusal.
  EXPECT_EQ(Update(caller_, {{kOtherInbox + "/<U>", "pending"}}), kLimitExceeded);
  EXPECT_EQ(Update(caller_, Catch(kOtherLog + "/L5000")), kLimitExceeded);
  // One entry leaves as one comes, so the log stays at its limit and the same catch passes.
  EXPECT_EQ(Update(caller_, Catch(kOtherLog + "/L5000", {{kOtherLog + "/L1000", nullptr}})), kSucceeded);
}

}  // namespace
}  // namespace yumblet::cloud
