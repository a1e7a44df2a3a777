/*
 * Runs the social network service against the test's cloud, by way of its login sheet. Submit
 * fills in the sheet and presses a button, CreateAccount goes on to answer the permission
 * question, and Friends steps the game until the list has arrived or failed. Start restarts the
 * services, so what still holds after a second Start has outlived the first run. Cloud faults and
 * direct calls to the cloud's accounts play an outage and a login ended elsewhere.
 */
#include "platform/social_network.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/texture.h"
#include "support/platform/services_fixture.h"

namespace yumblet::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "correct horse";

class SocialNetworkTest : public ServicesFixture {
 protected:
  SocialNetworkTest() { Start(); }

  SocialNetwork& Social() { return Get().social; }

  void Start() {
    RestartServices();
    Social().Init();
    Social().OnGameShownChanged.Subscribe([this](bool isShown) { shown.push_back(isShown); }).Detach();
  }

  Task<AccessToken> Submit(const char* name, const char* password, const char* button) {
    const Task<AccessToken> login = Social().LogIn({kFriendsPermission});
    Tap("Name Field");
    Type(name);
    Tap("Password Field");
    Type(password);
    Tap(button);
    // Gives the cloud time to answer; the login may still be pending afterwards, waiting for the
    // permission or another try.
    Run(0.1F);
    return login;
  }

  AccessToken CreateAccount(const char* name, const char* permissionButton = "Allow Button") {
    const Task<AccessToken> login = Submit(name, kPassword, "Create Account Button");
    Tap(permissionButton);
    return login.Result();
  }

  Task<std::vector<Friend>> Friends() {
    const auto friends = Social().GetFriends();
    EXPECT_TRUE(RunUntil([&] { return friends.IsDone(); }));
    return friends;
  }

  std::vector<bool> shown;
};

TEST_F(SocialNetworkTest, ALoginLinksToTheCloudAndLastsUntilTheLogout) {
  const AccessToken token = CreateAccount("Maple");
  EXPECT_THAT(shown, ElementsAre(false, true));
  Get().cloud.GetAuth().SignInAnonymously();
  Step();
  const auto link = Get().cloud.GetAuth().LinkWithCredential({token.text});
  Step();
  EXPECT_EQ(link.Result().providers.at(0).userId, token.userId);

  Start();
  EXPECT_EQ(Social().LogIn({kFriendsPermission}).Result().text, token.text);
  Social().LogOut();
  Start();
  EXPECT_FALSE(Social().IsLoggedIn());
  // The logout has to reach the cloud too, so even a copy of the token is refused from then on.
  const auto revoked = Get().cloud.GetSocialAccounts().Friends(token.text);
  Step();
  EXPECT_EQ(revoked.Error().code, cloud::kInvalidCredential);
  EXPECT_THAT(log.Text(), testing::AllOf(Not(HasSubstr(token.text)), Not(HasSubstr(kPassword))));
}

TEST_F(SocialNetworkTest, AWrongPasswordKeepsTheSheetOpenForAnotherTry) {
  const std::string userId = CreateAccount("Maple").userId;
  Social().LogOut();
  // The spaces around the name don't matter, as the last line finds the same account. The password
  // lacks its final letter, so typing "e" at the end completes it.
  const Task<AccessToken> login = Submit(" Maple ", "correct hors", "Log In Button");
  EXPECT_TRUE(IsTextShowing("The name or the password is wrong"));
  EXPECT_FALSE(IsTextShowing("correct"));
  EXPECT_FALSE(login.IsDone());

  Tap("Password Field");
  PressKey(EditKey::End);
  Type("e");
  PressKey(EditKey::Enter);
  Tap("Allow Button");
  EXPECT_EQ(login.Result().userId, userId);
}

TEST_F(SocialNetworkTest, BackingOutCancelsEvenWhileTheCloudHasYetToAnswer) {
  faults.Add({.fault = cloud::Fault::Hang});
  const Task<AccessToken> login = Submit("Maple", kPassword, "Create Account Button");
  EXPECT_TRUE(Social().LogIn({}).Failed());
  Tap("Login Sheet/Close Button");
  // Lets the held answer in after the sheet was closed; it must not turn the cancelled login into
  // a success.
  faults.Release();
  Run(0.1F);
  EXPECT_EQ(login.Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(Social().IsLoggedIn());
  EXPECT_THAT(shown, ElementsAre(false, true));
}

TEST_F(SocialNetworkTest, FriendsNeedThePermissionWhichIsAskedForAgain) {
  const std::string friendId = CreateAccount("Birch").userId;
  Social().LogOut();
  // Refusing still logs the player in, only without the permission, so it is the friends call that
  // fails.
  EXPECT_FALSE(CreateAccount("Maple", "Refuse Button").HasPermission(kFriendsPermission));
  EXPECT_TRUE(Friends().Failed());

  Start();
  const Task<AccessToken> again = Social().LogIn({kFriendsPermission});
  Tap("Allow Button");
  EXPECT_TRUE(again.Result().HasPermission(kFriendsPermission));
  EXPECT_THAT(Friends().Result(), ElementsAre(testing::FieldsAre(friendId, "Birch")));
}

TEST_F(SocialNetworkTest, OnlyATokenThatTheCloudRejectsEndsTheLogin) {
  const AccessToken token = CreateAccount("Maple");
  // A failing call is no verdict on the token, so the login stays. Further down the cloud itself
  // has dropped the token, and that refusal ends the login.
  faults.Add({.fault = cloud::Fault::Fail, .callNumber = 1});
  EXPECT_TRUE(Friends().Failed());
  EXPECT_TRUE(Social().IsLoggedIn());

  Get().cloud.GetSocialAccounts().LogOut(token.text);
  EXPECT_TRUE(Friends().Failed());
  EXPECT_FALSE(Social().IsLoggedIn());
}

TEST_F(SocialNetworkTest, ADamagedLoginFileStaysOutOfTheLog) {
  // The JSON breaks off inside the token, so an error message that quotes its input would carry
  // the secret into the log.
  WriteFileDurably(profile.DeviceFolder() / "social_login.json", R"({"token": "hush-hush)");
  Start();
  EXPECT_FALSE(Social().IsLoggedIn());
  EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("damaged"), Not(HasSubstr("hush"))));
}

TEST_F(SocialNetworkTest, EachAccountKeepsAPictureOfItsOwn) {
  const auto pictureOf = [this](const char* id) { return Social().GetProfilePicture(id).Result().pixels; };
  EXPECT_TRUE(pictureOf("s1") == pictureOf("s1"));
  EXPECT_FALSE(pictureOf("s1") == pictureOf("s2"));
}

}  // namespace
}  // namespace yumblet::platform
