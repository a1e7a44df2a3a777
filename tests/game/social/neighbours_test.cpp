/*
 * Checks how players become neighbours, stay so and part, through messages in each other's cloud
 * inbox and through invite links. A message is "pending" for a request, "add" for an acceptance
 * and "remove" for a parting. Tests put messages into the inbox, open a tab of the social window,
 * and compare the dialogs, the rows and the cloud with what should follow. Held or failing calls
 * show what happens when answers overlap, get lost or come during a boot.
 */
#include "game/services/notifications_manager.h"
#include "game/social/invite_link.h"
#include "game/ui/window_manager.h"
#include "social_fixture.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

using NeighboursWindow = SocialTest;
using InviteLinks = SocialTest;

// A player who is exactly at the limit of 50 neighbours.
class FullNeighbourhood : public SocialTest {
 protected:
  FullNeighbourhood() : SocialTest(WithNeighbours(VeteranPlayer(), 50)) {}
};

TEST_F(NeighboursWindow, ALonePlayerIsShownWhereToInvite) {
  ASSERT_TRUE(game.Tap("Btn Social Icon"));
  game.Run(1);
  // The player has a row too, even without neighbours.
  EXPECT_THAT(ListedPlayers(), ElementsAre(ownId));
  EXPECT_TRUE(game.IsTextShowing("You have no neighbors yet"));
  EXPECT_EQ(game.TextOf("Count Text"), "Neighbors: 0/50");
  EXPECT_TRUE(HandSpot());
}

TEST_F(NeighboursWindow, MessagesTakeEffectOnlyOnTheFirstTwoTabs) {
  ASSERT_TRUE(OpenSocialWindow(game, "Leaders"));
  Receive("ann", "add");
  Receive("bob", "remove");
  // On the Leaders tab both messages stay in the inbox and change nothing yet.
  EXPECT_THAT(player.neighbours, IsEmpty());

  game.Tap("Tab Neighbors");
  ASSERT_TRUE(AnswerDialog(game, "Your friend \"Ann\" has accepted your request to become neighbors"));
  EXPECT_THAT(ListedPlayers(), ElementsAre("ann", ownId));
  // Bob's removal is used up as well, though he was no neighbour.
  EXPECT_TRUE(game.ReadCloud(InboxOf(ownId)).is_null());

  // Ann has removed the player, and asked again before the removal was seen.
  Receive("ann", "pending");
  // A request from someone who is a neighbour already can only mean that she removed the player
  // first. So the one message "pending" does two things: it ends the old bond and stays as a new
  // request.
  ASSERT_TRUE(AnswerDialog(game, "Your friend \"Ann\" has removed you as a neighbor"));
  EXPECT_THAT(ListedPlayers(), ElementsAre(ownId));
  EXPECT_TRUE(core.notificationsManager->HasNotification(NotificationID::SocialButton));
  game.Tap("Tab Requests");
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_THAT(ListedPlayers(), ElementsAre("ann"));
  // Looking at the requests clears the mark on the social button.
  EXPECT_FALSE(core.notificationsManager->HasNotification(NotificationID::SocialButton));
  game.ExpectMemoryEqualsCloud();
}

TEST_F(NeighboursWindow, AMessageThatOvertakesAnAcceptanceDoesNotUndoIt) {
  Receive("ann", "pending");
  ASSERT_TRUE(OpenSocialWindow(game, "Requests"));
  // Holds the first update, the one that saves the acceptance, so that Bob's message arrives while
  // it is still under way.
  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Update), .callNumber = 1});
  game.Tap("Button Accept");
  game.Run(0.5F);
  Receive("bob", "pending");
  game.faults.Release();
  ASSERT_TRUE(game.WaitUntilAtRest());
  // Bob's message must neither take Ann out of the neighbours nor bring her request back.
  EXPECT_TRUE(player.neighbours.contains("ann"));
  EXPECT_THAT(ListedPlayers(), ElementsAre("bob"));
  game.ExpectMemoryEqualsCloud();
}

TEST_F(NeighboursWindow, TheOtherPlayersLimitCountsTheAnswersThatWait) {
  game.AddPlayer("ann", WithNeighbours(PlayerNamed("Ann"), 49));
  // Ann has 49 neighbours and an acceptance from Bob she hasn't taken in yet, which makes 50.
  game.WriteCloud(InboxOf("ann") + "/bob", "add");
  Receive("ann", "pending");
  ASSERT_TRUE(OpenSocialWindow(game, "Requests"));
  game.Tap("Button Accept");
  ASSERT_TRUE(AnswerDialog(game, "Your friend already reached limit of 50 neighbors!"));
  // An invite link must pass the same check as the button.
  game.Deliver({.link = InviteLink::For("ann")});
  ASSERT_TRUE(AnswerDialog(game, "Your friend already reached limit of 50 neighbors!"));
  EXPECT_THAT(player.neighbours, IsEmpty());

  // A mere request takes no place, so Ann is back at 49 and has room for one more.
  game.WriteCloud(InboxOf("ann") + "/bob", "pending");
  game.Tap("Button Accept");
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(game.ReadCloud(InboxOf("ann") + "/" + ownId), "add");
}

TEST_F(FullNeighbourhood, NobodyMoreCanBeAdded) {
  Receive("ann", "pending");
  ASSERT_TRUE(OpenSocialWindow(game, "Requests"));
  // Three ways to gain a neighbour; at the limit each is refused with the same words.
  const Action attempts[] = {[&] { game.Tap("Button Accept"); }, [&] { game.Tap("Tab Invite"); },
                             [&] { game.Deliver({.link = InviteLink::For("bob")}); }};
  for (const Action& attempt : attempts) {
    attempt();
    ASSERT_TRUE(AnswerDialog(game, "You already reached limit of 50 neighbors!"));
  }
  EXPECT_EQ(player.neighbours.size(), 50);
}

TEST_F(NeighboursWindow, NoTroubleLeavesTheSpinnerUp) {
  Receive("ann", "pending");
  Receive("bob", "pending");
  game.faults.Add({.when = Calls(RequestKind::Get, "players/bob")});
  ASSERT_TRUE(OpenSocialWindow(game, "Requests"));
  // A request whose sender's profile can't be read gets no row.
  EXPECT_THAT(ListedPlayers(), ElementsAre("ann"));

  // Fails the count of Ann's neighbours once. Without it her limit can't be checked, so the
  // acceptance is given up and an error is logged.
  game.faults.Add({.when = Calls(RequestKind::Get, "neighborsCount"), .callNumber = 1});
  game.Tap("Button Accept");
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Fetch total neighbors")));
  EXPECT_THAT(player.neighbours, IsEmpty());

  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Update, "neighborRequest")});
  game.Tap("Button Decline");
  ASSERT_TRUE(AnswerDialog(game, "decline your friend's neighbor request?", "Yes Btn"));
  core.windowManager->CloseAllWindow();
  // The spinner belongs to the held request and not to the window, so closing the windows leaves
  // it up until the request ends.
  EXPECT_EQ(Spinners(), 1);
  game.faults.FailHeld();
  EXPECT_TRUE(Shows("Connection Error"));
  EXPECT_EQ(Spinners(), 0);
}

TEST_F(NeighboursWindow, ANeighbourWhoseProfileNeverComesIsListedWithTheDefault) {
  Receive("ann", "add");
  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Get, "players/ann")});
  // Starts the read before the window opens, so that the acceptance has to wait for a profile that
  // is still on its way.
  PublicData().FetchPlayerProfile("ann");
  game.Tap("Btn Social Icon");
  game.Run(1);
  game.faults.FailHeld();
  ASSERT_TRUE(AnswerDialog(game, "Your friend \"Rodozaz\" has accepted"));
  // The default profile has 0 experience, so Ann now stands below the player; with her real 120
  // she would be above.
  EXPECT_THAT(ListedPlayers(), ElementsAre(ownId, "ann"));
}

TEST_F(NeighboursWindow, TheLeaderboardHoldsTheBestFiftyAndIsReadOnceInARun) {
  // These have 40 to 87 experience. With Ann (120), Bob (2) and the player there are 51, so Bob as
  // the lowest falls off the list of fifty.
  for (int number = 0; number < 48; ++number) {
    game.WriteCloud(fmt::format("players/p{}", number), {{"totalExp", 40 + number}});
  }
  // A failed read leaves the list empty but doesn't count as the one read, so the next opening
  // tries again.
  game.faults.Add({.when = Calls(RequestKind::Get, "players"), .callNumber = 1});
  ASSERT_TRUE(OpenSocialWindow(game, "Leaders"));
  EXPECT_THAT(ListedPlayers(), IsEmpty());

  for (int opening = 0; opening < 2; ++opening) {
    ASSERT_TRUE(game.Tap("WSocial/Close Button") && OpenSocialWindow(game, "Leaders"));
    const std::vector<std::string> leaders = ListedPlayers();
    ASSERT_EQ(leaders.size(), 50);
    EXPECT_EQ(leaders.front(), "ann");
    EXPECT_EQ(leaders.back(), ownId);
    // This would put Bob first if the second opening read the list again; Ann must stay on top.
    game.WriteCloud("players/bob/totalExp", 9999);
  }
  // The record holds nothing but totalExp, so the row has no name, and the player counts as below
  // level 2.
  EXPECT_EQ(game.TextOf("Row p47/Name Text"), "");
  game.Tap("Row p47/Button Visit");
  EXPECT_TRUE(AnswerDialog(game, "You can visit players once they reached level 2"));
}

TEST_F(NeighboursWindow, AKickedOutDeviceLeavesMessagesAndInvitesForAfterItsReload) {
  ASSERT_TRUE(OpenSocialWindow(game));
  game.WriteCloud("player_private/" + ownId + "/gold", 777);
  game.WriteCloud("players/" + ownId + "/dataVersion", player.dataVersion + 1);
  // Written last, when the other device's data is already in place, as this is what makes the game
  // stop with its message.
  game.WriteCloud("player_private/" + ownId + "/lastConnection", "another device");
  ASSERT_TRUE(Shows("Multiple Login"));
  Receive("ann", "add");
  game.Deliver({.link = InviteLink::For("bob")});
  game.Run(1);

  ASSERT_TRUE(AnswerDialog(game, "Multiple Login", "Popup Button") && game.Boot() && game.WaitUntilAtRest());
  // The value of the other device shows that the data was loaded again. Bob's link waited for
  // that, while Ann's message is still in the inbox.
  EXPECT_EQ(player.gold, 777);
  EXPECT_TRUE(player.neighbours.contains("bob"));
  EXPECT_EQ(game.ReadCloud(InboxOf(ownId) + "/ann"), "add");
}

TEST(InviteLink, OnlyTheFirstParameterCounts) {
  // Names and values are decoded: %4E is N, %2F a slash and + a space, while the broken %zz and %2
  // stay as they are. & and # end the value. A parameter without a value gives an empty id, which
  // differs from no invitation at all.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"yumblet://invite?addNeighbor=ann", "ann"},
      {"yumblet://invite?add%4Eeighbor=a%2Fb+c%zz%2&x=1#top", "a/b c%zz%2"},
      {"yumblet://invite?addNeighbor", ""},
      {"yumblet://invite?from=mail&addNeighbor=ann", std::nullopt},
      {"yumblet://invite#?addNeighbor=ann", std::nullopt},
      {"yumblet://invite", std::nullopt},
  };
  for (const auto& [link, inviter] : cases) EXPECT_EQ(InviteLink::InviterOf(link), inviter) << link;
}

TEST_F(InviteLinks, OneThatNamesNoPlayerChangesNothing) {
  const PlayerData before = player;
  for (const char* id : {"", "_alien", "nobody", "ann/gardenLog", "..", "a\nb"}) {
    // Remembers the length of the log, so that the words of an earlier id can't pass for those of
    // this one.
    const size_t logged = game.log.Text().size();
    game.Deliver({.link = InviteLink::For(id)});
    ASSERT_TRUE(game.WaitUntilAtRest());
    EXPECT_THAT(game.log.Text().substr(logged), HasSubstr("it names no player")) << id;
  }
  EXPECT_EQ(player, before);
  EXPECT_FALSE(core.windowManager->currentActiveWindow());
}

TEST_F(InviteLinks, OneThatComesDuringABootWaitsForItAndCountsOnce) {
  core.firebaseManager->OnReconnectTapped();
  // Comes while the boot is under way and must be kept until the player's data is there.
  game.Deliver({.link = InviteLink::For("ann")});
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  EXPECT_TRUE(player.neighbours.contains("ann"));
  game.ExpectMemoryEqualsCloud();

  game.Deliver({.link = InviteLink::For("ann")});
  EXPECT_TRUE(AnswerDialog(game, "Ann is already a neighbor!"));
  game.Deliver({.link = InviteLink::For(ownId)});
  EXPECT_TRUE(AnswerDialog(game, "Cannot invite yourself"));
}

}  // namespace
}  // namespace yumblet
