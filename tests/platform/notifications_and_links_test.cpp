/*
 * Tests what passes between the game and the desktop: scheduled notifications, taps on them, and
 * links going out or coming in. Schedules are kept in a file and run on a virtual clock, while a
 * recording desktop notes what is shown or opened.
 */
#include <gmock/gmock.h>

#include "platform/links.h"
#include "platform/local/desktop_notifications.h"
#include "support/platform/services_fixture.h"

namespace yumblet::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

class NotificationsTest : public testing::Test {
 protected:
  // Each call acts as a new start of the game: it reads the same file, while the clock and the
  // desktop carry on.
  DesktopNotifications Start() { return {folder.Path() / "notifications.json", clock, desktop}; }

  TempFolder folder;
  VirtualClock clock{DateTime::FromCalendar(2030, 5, 6)};
  RecordingDesktop desktop;
};

TEST_F(NotificationsTest, EachShowsOnceInItsTurnAndAnIdIsReplaced) {
  DesktopNotifications notifications = Start();
  notifications.Schedule(10s, {1, "Replaced", ""});
  notifications.Schedule(60s, {1, "🍖", "Feed"});
  notifications.Schedule(30s, {2, "🎁", "Refill"});
  notifications.Schedule(61s, {3, "Cancelled", ""});
  clock.Advance(60s);
  // At 60 seconds the due time itself counts as due. The new entry for id 1 has replaced the one
  // set for 10 seconds, and the two shown come in order of time, not of id. The second poll may
  // not show them again, and cancelling removes id 3 a second before its turn.
  notifications.Poll(true);
  notifications.Poll(true);
  notifications.CancelAll();
  clock.Advance(60s);
  notifications.Poll(true);
  EXPECT_THAT(desktop.notifications, ElementsAre(Pair("🎁", "Refill"), Pair("🍖", "Feed")));
}

TEST_F(NotificationsTest, TheScheduleOutlivesARestartButWhatWasMissedIsDropped) {
  Start().Schedule(10s, {1, "Due while closed", ""});
  Start().Schedule(20s, {2, "Due while playing", ""});
  Start().Schedule(30s, {3, "Due while away", ""});
  clock.Advance(10s);
  DesktopNotifications notifications = Start();
  // The polls fall at 10, 20 and 30 seconds. The first entry came due before this start and is
  // dropped, the second comes due while the player is in the game and is dropped too, and the
  // third finds the game in the background and is shown.
  for (const bool isInBackground : {true, false, true}) {
    notifications.Poll(isInBackground);
    clock.Advance(10s);
  }
  EXPECT_THAT(desktop.notifications, ElementsAre(Pair("Due while away", "")));
}

using LaunchTest = ServicesFixture;

TEST_F(LaunchTest, ATapAndALinkWaitUntilTheGameListens) {
  std::vector<std::string> heard;
  Host().Deliver({"yumblet://invite?addNeighbor=a", 2});
  Run(1);

  const Subscription taps =
      Get().notifications.OnClicked.Subscribe([&](int id) { heard.push_back(std::to_string(id)); });
  // Init releases the tap that was held back, so the subscription has to be made before it. The
  // link waits separately until Listen is called.
  Get().notifications.Init();
  const Subscription links = Get().links.Listen([&](const std::string& link) { heard.push_back(link); });
  Run(1);
  Host().Deliver({"yumblet://invite?addNeighbor=b", 3});
  Run(1);
  EXPECT_THAT(heard, ElementsAre("2", "yumblet://invite?addNeighbor=a", "3", "yumblet://invite?addNeighbor=b"));
}

// Each address is tried both ways. Web and mail addresses may only go out, and the game's own
// invitation may only come in. A line break or a length of 5000 rules a link out in spite of the
// right scheme, and "--help" must not reach a program as an option.
TEST_F(LaunchTest, OnlyTheRightKindsOfLinkGoInAndOut) {
  Links& links = Get().links;
  std::vector<std::string> heard;
  const Subscription listening = links.Listen([&](const std::string& link) { heard.push_back(link); });
  const std::vector<std::string> addresses{"https://example.com/a?b=c",
                                           "mailto:help@example.com?subject=Hi%20there",
                                           "yumblet://invite?addNeighbor=a",
                                           "yumblet://invite?a=\nforged log line",
                                           "yumblet://" + std::string(5000, 'a'),
                                           "file:///etc/passwd",
                                           "--help",
                                           ""};
  std::vector<bool> refused;
  for (const std::string& address : addresses) {
    refused.push_back(links.Open(address).Failed());
    Host().Deliver({.link = address});
  }
  Step();
  EXPECT_THAT(desktop.openedLinks, ElementsAre(addresses[0], addresses[1]));
  EXPECT_THAT(refused, ElementsAre(false, false, true, true, true, true, true, true));
  EXPECT_THAT(heard, ElementsAre(links.CreateShortLink({addresses[2]}).Result()));
}

}  // namespace
}  // namespace yumblet::platform
