/*
 * Follows accounts from the anonymous sign-in through linking to a sign-in on another device, and
 * checks what is left on disk and in the log. A device keeps its sign-in in a folder of its own
 * name, so a second Start with the same name plays a restart that reads what the first run stored.
 * Some tests spoil that folder before the device starts.
 */
#include "base/files.h"
#include "support/base/log_spy.h"
#include "support/cloud/cloud_fixture.h"
#include "support/cloud/faults.h"

namespace yumblet::cloud {
namespace {

namespace fs = std::filesystem;

using AuthTest = CloudTest;
CLOUD_SUITE(AuthTest);

TEST_P(AuthTest, AnAnonymousAccountIsMadeOnceAndLastsAcrossRestarts) {
  Auth& auth = Start("ann").GetAuth();
  EXPECT_EQ(auth.CurrentUser(), std::nullopt);
  std::atomic<int> changes = 0;
  // Adds one for each change that leaves a user signed in.
  const Subscription listening = auth.OnStateChanged([&] { changes += auth.CurrentUser().has_value(); });
  const Task<User> first = auth.SignInAnonymously();
  // Asks again before the first sign-in has been awaited. Both tasks must give the same user, and
  // the listener must hear of only one.
  const User user = Await(auth.SignInAnonymously());
  EXPECT_EQ(Await(first), user);
  EXPECT_TRUE(user.IsAnonymous());
  EXPECT_EQ(changes, 1);

  EXPECT_EQ(Start("ann").GetAuth().CurrentUser(), user);
  EXPECT_NE(SignedIn("bob").Id(), user.userId);
}

TEST_P(AuthTest, ASocialAccountCarriesAGameToAnotherDevice) {
  Device& phone = SignedIn("phone");
  Await(phone.Own().Child("gold").Set(7));
  const SocialLogin login = phone.NewSocialAccount("Gardener");
  const User linked = Await(phone.GetAuth().LinkWithCredential({login.accessToken}));
  EXPECT_EQ(linked, (User{phone.Id(), "Gardener", {{std::string(kSocialProviderId), login.profile.id}}}));
  // Linking the same account again gives the same user, while a second social account is refused.
  EXPECT_EQ(Await(phone.GetAuth().LinkWithCredential({login.accessToken})), linked);
  EXPECT_EQ(Outcome(phone.GetAuth().LinkWithCredential({phone.NewSocialAccount("Other").accessToken})), kAlreadyLinked);

  Device& tablet = SignedIn("tablet");
  // Logs in with a small first letter, since names are compared without regard to case.
  const Credential credential = {Await(tablet.GetSocialAccounts().LogIn("gardener", "open sesame")).accessToken};
  // The social account already belongs to the phone's player, so the tablet cannot link it to its
  // own and stays anonymous. SignInWithCredential is what turns the tablet into that player.
  EXPECT_EQ(Outcome(tablet.GetAuth().LinkWithCredential(credential)), 10);
  EXPECT_TRUE(tablet.GetAuth().CurrentUser()->IsAnonymous());
  EXPECT_EQ(Await(tablet.GetAuth().SignInWithCredential(credential)), linked);

  for (const char* name : {"phone", "tablet"}) EXPECT_EQ(Await(Start(name).Own().Child("gold").Get()).AsInteger(), 7);
}

TEST_P(AuthTest, OnlyALiveAccessTokenIsACredential) {
  Device& ann = SignedIn("ann");
  const auto user = ann.GetAuth().CurrentUser();
  const SocialLogin login = ann.NewSocialAccount("Gardener");
  // The token is alive here, but no player is linked to it, and signing in does not create one.
  EXPECT_EQ(Outcome(ann.GetAuth().SignInWithCredential({login.accessToken})), kInvalidCredential) << "not linked";
  // Ends the token, so from here on even the one that the login gave out is refused.
  Await(ann.GetSocialAccounts().LogOut(login.accessToken));
  for (const std::string& token : {login.accessToken, login.profile.id, std::string()}) {
    EXPECT_EQ(Outcome(ann.GetAuth().LinkWithCredential({token})), kInvalidCredential);
    EXPECT_EQ(Outcome(ann.GetSocialAccounts().Friends(token)), kInvalidCredential);
  }
  EXPECT_EQ(ann.GetAuth().CurrentUser(), user);
}

TEST_P(AuthTest, NamesAndPasswordsAreChecked) {
  const SocialAccounts& social = Start("ann").GetSocialAccounts();
  // Not awaited before the next call, so the name must already be taken while the first request
  // may still be on its way.
  const auto first = social.Create("Gardener", "open sesame");
  EXPECT_EQ(Outcome(social.Create("GARDENER", "other password")), kNameTaken);
  EXPECT_EQ(Outcome(first), kSucceeded);
  for (const char* name : {"ab", " Padded", "Two\nlines", "Far longer than any name may be"}) {
    EXPECT_EQ(Outcome(social.Create(name, "open sesame")), kInvalidRequest) << name;
  }
  EXPECT_EQ(Outcome(social.Create("Hasty", "short")), kInvalidRequest);
  EXPECT_EQ(Outcome(social.LogIn("Gardener", "other password")), kWrongPassword);
  // An unknown name gives the same code as a wrong password, so the answer does not tell which
  // names exist.
  EXPECT_EQ(Outcome(social.LogIn("Nobody", "open sesame")), kWrongPassword);
}

TEST_P(AuthTest, FriendsAreTheLatestHundredOthers) {
  Device& ann = Start("ann");
  std::vector<SocialLogin> logins = {ann.NewSocialAccount("Player 0")};
  const auto friendsOf = [&](int index) { return Await(ann.GetSocialAccounts().Friends(logins[index].accessToken)); };
  EXPECT_TRUE(friendsOf(0).empty());
  for (int i = 1; i <= 102; ++i) logins.push_back(ann.NewSocialAccount(fmt::format("Player {}", i)));

  // Each row holds the index of the player who asks, then the newest and the oldest friend
  // expected. Of the 103 accounts, player 0 sees 102 down to 3, which is a hundred. Player 102 is
  // left out of its own list, which runs from 101 down to 2.
  for (const auto [index, newest, oldest] : {std::array{0, 102, 3}, {102, 101, 2}}) {
    const auto friends = friendsOf(index);
    ASSERT_EQ(friends.size(), 100);
    EXPECT_EQ(friends.front().id, logins[newest].profile.id);
    EXPECT_EQ(friends.back().name, logins[oldest].profile.name);
  }
}

TEST_P(AuthTest, AForgedOrDamagedSignInLeavesTheDeviceSignedOut) {
  const std::string victim = SignedIn("ann").Id();
  const std::string forged = Json{{"userId", victim}, {"token", "guess"}}.dump();
  // Tries a well-formed file with a made-up token, and then its first 20 characters, which are no
  // longer valid JSON.
  for (const std::string& content : {forged, forged.substr(0, 20)}) {
    fs::create_directories(folder_.Path() / "eve");
    // Must come before Start, which reads the file. The second pass also overwrites the sign-in
    // that the first one stored.
    WriteFileDurably(folder_.Path() / "eve/sign_in.json", content);
    Device& eve = Start("eve");
    EXPECT_EQ(eve.GetAuth().CurrentUser(), std::nullopt);
    EXPECT_EQ(Outcome(eve.At("player_private/" + victim).Get()), kPermissionDenied);
    EXPECT_NE(eve.SignIn(), victim);
  }
}

TEST_P(AuthTest, ASignInThatCannotBeKeptFails) {
  Device& ann = Start("ann");
  // A directory with something in it takes the place of the file, so the token cannot be stored. A
  // sign-in that would be lost at the next start has to fail at once.
  fs::create_directories(folder_.Path() / "ann/sign_in.json/in the way");
  EXPECT_EQ(Outcome(ann.GetAuth().SignInAnonymously()), kUnavailable);
  EXPECT_EQ(ann.GetAuth().CurrentUser(), std::nullopt);
}

TEST_P(AuthTest, ALinkWhoseAnswerWasLostShowsAtTheNextStart) {
  Faults faults;
  ClientOptions options;
  faults.Install(options);
  // The link is made in the cloud, but its answer never arrives, so the device takes it for a
  // failure.
  faults.Add({.fault = Fault::LoseAnswer, .when = Calls(RequestKind::LinkWithCredential)});
  Device& ann = Start("ann", options);
  ann.SignIn();
  EXPECT_EQ(Outcome(ann.GetAuth().LinkWithCredential({ann.NewSocialAccount("Gardener").accessToken})), kUnavailable);
  // Starts without the faults and learns the user's new name from the cloud.
  EXPECT_EQ(Start("ann").GetAuth().CurrentUser()->displayName, "Gardener");
}

TEST_P(AuthTest, SecretsStayOutOfTheLogAndTheCloudsFiles) {
  LogSpy log;
  Device& ann = SignedIn("ann");
  const SocialLogin login = ann.NewSocialAccount("Gardener");
  Await(ann.GetAuth().LinkWithCredential({login.accessToken}));
  const fs::path tokenFile = folder_.Path() / "ann/sign_in.json";
  EXPECT_EQ(fs::status(tokenFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // Gathers the log and every file below the folder but the device's own token file, which is the
  // one place where the token belongs.
  std::string kept = log.Text();
  for (const auto& entry : fs::recursive_directory_iterator(folder_.Path())) {
    if (entry.is_regular_file() && entry != tokenFile) kept += ReadFile(entry).value_or("");
  }
  // Proves that the gathered text includes the stored password hash. Without it, the searches
  // below could pass simply because the cloud's files were not among those read.
  EXPECT_TRUE(kept.find("$argon2id$") != kept.npos);
  const std::string token = Json::parse(*ReadFile(tokenFile)).at("token");
  for (const std::string& secret : {token, login.accessToken, std::string("open sesame")}) {
    EXPECT_EQ(kept.find(secret), kept.npos);
  }
}

}  // namespace
}  // namespace yumblet::cloud
