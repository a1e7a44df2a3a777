/*
 * Follows an account from its first link through later logins, failures, a change of device and
 * friendships, using the login sheet and the dialogs as a player would. Tests on one device use
 * the shared fixture; the others use a Playthrough, whose sessions have their own profiles and
 * pass values and signals to each other with Tell() and Hear(). Since Hear() waits for its
 * message, these calls fix the order of events between two devices. Many tests end by comparing
 * the player in memory with the one in the cloud.
 */
#include "game/player/local_save_manager.h"
#include "game/social/facebook_manager.h"
#include "social_fixture.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using SaveManager::playerData;
using Account = SocialTest;

constexpr std::string_view kReward = "Here are your 50 Gems as promised!";
// The gems a test player starts with; the reward adds 50, so a player paid exactly once holds 150.
const int kGemsBefore = 100;

bool BootEmpty(GameDriver& game) {
  UseEmptyScenes();
  return game.Boot();
}

bool IsLoggedIn() { return Core::Instance().facebookManager->IsLoggedIn(); }

TEST_F(Account, TheFirstLinkPaysGemsAndLaterLoginsDoNot) {
  ASSERT_TRUE(LogInFromSettings(game, "Pip", SocialAccount::New) && Shows(kReward));
  // The dialog is open but unanswered, and the balance shown to the player is still the old one.
  // It rises to 150 only when the dialog is closed.
  EXPECT_EQ(player.diamonds, kGemsBefore);
  ASSERT_TRUE(AnswerDialog(game, kReward));
  EXPECT_EQ(game.ReadCloud("fb_ids/" + player.fbId.value()), ownId);

  // The same button logs out when the player is logged in and opens the login when not.
  game.Tap("Facebook Button");
  game.Run(1);
  EXPECT_FALSE(IsLoggedIn());
  ASSERT_TRUE(game.Tap("Facebook Button") && FillInLoginSheet(game, "Pip", SocialAccount::Existing));
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_FALSE(game.IsTextShowing(kReward));
  EXPECT_EQ(player.diamonds, kGemsBefore + 50);
  game.ExpectMemoryEqualsCloud();
}

TEST(AccountReward, SurvivesAQuitBeforeItIsClaimed) {
  Playthrough story;
  story.Play({.player = VeteranPlayer()}, [&](GameDriver& game) {
    ASSERT_TRUE(BootEmpty(game) && LogInFromSettings(game, "Pip", SocialAccount::New));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsTextShowing(kReward); }));
    story.Kill(game);
  });
  story.Play([](GameDriver& game) {
    ASSERT_TRUE(BootEmpty(game));
    // The reward dialog was never answered, yet the gems are there right after the boot: the claim
    // outlives the session that was killed.
    EXPECT_EQ(playerData.diamonds, kGemsBefore + 50);
    EXPECT_TRUE(playerData.IsLinked());
    game.ExpectMemoryEqualsCloud();
  });
}

class TroubledMapping : public SocialTest, public testing::WithParamInterface<Fault> {};

TEST_P(TroubledMapping, IsReportedAndTheGemsArePaidOnceAllTheSame) {
  game.faults.Add({.fault = GetParam(), .when = Calls(RequestKind::Update, "fb_ids"), .callNumber = 1});
  ASSERT_TRUE(LogInFromSettings(game, "Pip", SocialAccount::New));
  ASSERT_TRUE(AnswerDialog(game, "Connection Error", "Popup Button") && game.Boot());
  ASSERT_TRUE(LogInFromSettings(game, "Pip", SocialAccount::Existing) && game.WaitUntilAtRest());
  // When the write fails outright, the reward is still due and the second login announces it. When
  // only the answer is lost, no reward dialog is expected any more. Both ways lead to 150 gems and
  // never to 200.
  if (GetParam() == Fault::Fail) ASSERT_TRUE(AnswerDialog(game, kReward));
  EXPECT_EQ(player.diamonds, kGemsBefore + 50);
  game.ExpectMemoryEqualsCloud();

  // A later login writes the mapping alone, and says so when it cannot.
  game.faults.Add({.fault = GetParam(), .when = Calls(RequestKind::Update, "fb_ids"), .callNumber = 1});
  // The first tap logs out, so that the next one starts a new login.
  ASSERT_TRUE(game.Tap("Facebook Button") && game.WaitUntilAtRest());
  ASSERT_TRUE(game.Tap("Facebook Button") && FillInLoginSheet(game, "Pip", SocialAccount::Existing));
  ASSERT_TRUE(AnswerDialog(game, "Connection Error", "Popup Button") && game.Boot() && game.WaitUntilAtRest());
  EXPECT_EQ(player.diamonds, kGemsBefore + 50);
  game.ExpectMemoryEqualsCloud();
}

INSTANTIATE_TEST_SUITE_P(Faults, TroubledMapping, testing::Values(Fault::Fail, Fault::LoseAnswer));

TEST_F(Account, ACancelledOrFailedLoginLeavesThePlayerLoggedOut) {
  ASSERT_TRUE(game.Tap("Btn Settings") && game.Tap("Facebook Button"));
  game.Run(0.6F);
  // The game stands still while the login sheet is open. Backing out has to restore the scale, or
  // everything would stay frozen.
  EXPECT_EQ(Time::scale, 0);
  game.PressBack();
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(Time::scale, 1);

  game.faults.Add({.when = Calls(RequestKind::LinkWithCredential)});
  ASSERT_TRUE(game.Tap("Facebook Button") && FillInLoginSheet(game, "Pip", SocialAccount::New));
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_TRUE(game.IsShowing("WInfo"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Linking")));
  // A link that fails halfway must leave neither half behind: no login session and no linked
  // player.
  EXPECT_FALSE(IsLoggedIn() || player.IsLinked());
  EXPECT_THAT(game.log.Text(), testing::Not(HasSubstr("the password of")));
}

TEST_F(Account, TheFriendsTabAsksForWhatItLacks) {
  ASSERT_TRUE(OpenSocialWindow(game, "Friends"));
  EXPECT_TRUE(game.IsTextShowing("Not logged into your Yumblet account."));
  ASSERT_TRUE(game.Tap("Login Button") && FillInLoginSheet(game, "Pip", SocialAccount::New, /*allowFriends=*/false));
  ASSERT_TRUE(game.WaitUntilAtRest() && AnswerDialog(game, kReward));
  ASSERT_TRUE(AnswerDialog(game, "Get Friend List Failed. User Friends Permission Required."));
  EXPECT_TRUE(game.IsTextShowing("Friends Permission required;"));

  game.faults.Add({.when = Calls(RequestKind::GetFriends), .callNumber = 1});
  // The player is logged in by now but has refused access to friends, so this button asks only for
  // the permission, without a new login.
  ASSERT_TRUE(game.Tap("Login Button") && game.Tap("Allow Button") && game.WaitUntilAtRest());
  EXPECT_TRUE(game.IsTextShowing("Your friends could not be loaded"));
  // Leaving the tab and coming back loads the list again, which is how the player gets past the
  // failed request.
  ASSERT_TRUE(game.Tap("Tab Requests") && game.Tap("Tab Friends") && game.WaitUntilAtRest());
  EXPECT_TRUE(game.IsTextShowing("None of your Yumblet account friends is playing Yumblet"));
}

TEST(AccountSwitch, ASecondDeviceTakesTheProgressOverAndTheFirstIsKickedOut) {
  // The name itself contains a tag, and the question must show it as typed instead of treating it
  // as markup.
  constexpr std::string_view kQuestion = "Are you sure you want to load <b>Ann's progress with level 9?";
  Playthrough story;
  // Start() lets the phone run beside the code below. It has to stay open until the tablet has
  // taken over, because the notice is shown to a session that is still running.
  story.Start({.player = PlayerNamed("<b>Ann", 9, 120), .profile = "phone"}, [&](GameDriver& phone) {
    ASSERT_TRUE(BootEmpty(phone) && LogInFromSettings(phone, "Ann", SocialAccount::New) &&
                AnswerDialog(phone, kReward));
    story.Tell("linked", phone.UserId());
    story.Hear("taken over");
    EXPECT_TRUE(phone.RunUntil([&] { return phone.IsTextShowing("Multiple Login"); }));
  });
  const std::string annId = story.Hear("linked");

  story.Start({.player = PlayerNamed("Guest", 3, 9), .profile = "tablet"}, [&](GameDriver& tablet) {
    // The guest gets a garden entry of its own, so that the empty log at the end proves that
    // nothing local was carried into Ann's account.
    WriteCatch(tablet, tablet.UserId(), tablet.UserId(), 1, std::chrono::minutes(1));
    ASSERT_TRUE(BootEmpty(tablet) && LogInFromSettings(tablet, "Ann", SocialAccount::Existing));
    ASSERT_TRUE(AnswerDialog(tablet, kQuestion, "No Btn"));
    // Answering no undoes the login and keeps the guest's progress; the question comes up again at
    // the next login.
    EXPECT_FALSE(IsLoggedIn());
    EXPECT_EQ(playerData.playerName, "Guest");

    ASSERT_TRUE(tablet.Tap("Facebook Button") && FillInLoginSheet(tablet, "Ann", SocialAccount::Existing));
    ASSERT_TRUE(AnswerDialog(tablet, kQuestion, "Yes Btn") && tablet.Boot() && tablet.WaitUntilAtRest());
    EXPECT_EQ(tablet.UserId(), annId);
    EXPECT_EQ(playerData.playerLevel, 9);
    EXPECT_EQ(playerData.diamonds, kGemsBefore + 50);
    EXPECT_THAT(LocalSaveManager::localData.gardenLogs, IsEmpty());
    tablet.ExpectMemoryEqualsCloud();
    story.Tell("taken over");
  });
}

TEST(AccountSwitch, EndsWithoutItsSpinnerWhenTheOtherAccountCannotBeFound) {
  Playthrough story;
  story.Play({.player = PlayerNamed("Ann"), .profile = "phone"}, [&](GameDriver& phone) {
    ASSERT_TRUE(BootEmpty(phone) && LogInFromSettings(phone, "Ann", SocialAccount::New) &&
                AnswerDialog(phone, kReward));
    story.Tell("mapping", "fb_ids/" + playerData.fbId.value());
  });
  story.Play({.player = VeteranPlayer(), .profile = "tablet"}, [&](GameDriver& tablet) {
    ASSERT_TRUE(BootEmpty(tablet));
    tablet.faults.Add({.when = Calls(RequestKind::Get, "players/")});
    ASSERT_TRUE(LogInFromSettings(tablet, "Ann", SocialAccount::Existing) && tablet.WaitUntilAtRest());
    EXPECT_FALSE(tablet.IsShowing("WConfirmation"));

    // The mapping now leads to a key that belongs to no player. Unlike the failed request before,
    // this is answered with a message of its own, and the login is undone again.
    tablet.WriteCloud(story.Hear("mapping"), "../no/key");
    Core::Instance().facebookManager->Login();
    EXPECT_TRUE(AnswerDialog(tablet, "does not have Yumblet data") && tablet.WaitUntilAtRest());
    EXPECT_FALSE(IsLoggedIn());
  });
}

TEST(Friends, RequestDeclineAcceptAndRemoveBetweenTwoDevices) {
  Playthrough story;
  const auto logIn = [](GameDriver& game, const std::string& name) {
    return BootEmpty(game) && OpenSocialWindow(game, "Friends") && game.Tap("Login Button") &&
           FillInLoginSheet(game, name, SocialAccount::New) && AnswerDialog(game, kReward);
  };
  story.Start({.player = PlayerNamed("Ann"), .profile = "ann"}, [&](GameDriver& ann) {
    ASSERT_TRUE(logIn(ann, "Ann") && ann.Tap("Tab Requests"));
    story.Tell("ann", ann.UserId());
    // From here the two devices take turns: each waits for the other's signal before it touches
    // the screen, so a request is on its way before Ann looks for its buttons.
    story.Hear("asked");
    ASSERT_TRUE(ann.Tap("Button Decline") && AnswerDialog(ann, "decline", "Yes Btn") && ann.WaitUntilAtRest());
    EXPECT_TRUE(ann.IsTextShowing("No requests yet"));
    story.Tell("declined");
    story.Hear("asked again");
    ASSERT_TRUE(ann.Tap("Button Accept") && ann.WaitUntilAtRest() && ann.Tap("Tab Neighbors"));
    EXPECT_EQ(ann.TextOf("Count Text"), "Neighbors: 1/50");
    story.Tell("accepted");
    story.Hear("removed");
    ASSERT_TRUE(AnswerDialog(ann, "Your friend \"Bob\" has removed you as a neighbor"));
    EXPECT_THAT(playerData.neighbours, IsEmpty());
    ann.ExpectMemoryEqualsCloud();
  });
  const std::string annId = story.Hear("ann");

  story.Start({.player = PlayerNamed("Bob"), .profile = "bob"}, [&](GameDriver& bob) {
    ASSERT_TRUE(logIn(bob, "Bob"));
    EXPECT_THAT(ListedPlayers(), ElementsAre(annId));
    ASSERT_TRUE(bob.Tap("Button Add") && AnswerDialog(bob, "Request sent!"));
    story.Tell("asked");
    story.Hear("declined");
    ASSERT_TRUE(bob.Tap("Button Add") && AnswerDialog(bob, "Request sent!"));
    story.Tell("asked again");
    story.Hear("accepted");
    ASSERT_TRUE(bob.Tap("Tab Neighbors") && AnswerDialog(bob, "Your friend \"Ann\" has accepted"));
    ASSERT_TRUE(bob.Tap("Tab Friends"));
    // Ann is a neighbor by now, so she can no longer be added from the friends list.
    EXPECT_FALSE(bob.IsShowing("Button Add"));

    ASSERT_TRUE(bob.Tap("Tab Neighbors") && bob.Tap("Button Remove"));
    ASSERT_TRUE(AnswerDialog(bob, "remove Ann from your neighbors list?", "Yes Btn") && bob.WaitUntilAtRest());
    // The list also shows the player's own entry, so Bob remains in it after his last neighbor has
    // gone. The count does not include that entry: Ann saw 1/50 with Bob as her only neighbor.
    EXPECT_THAT(ListedPlayers(), ElementsAre(bob.UserId()));
    bob.ExpectMemoryEqualsCloud();
    story.Tell("removed");
  });
}

}  // namespace
}  // namespace yumblet
