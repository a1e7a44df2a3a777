/*
 * Takes pictures of the social windows in their different states, for a player amid seven invented
 * people. The setup puts all seven in the cloud before the game boots and closes whatever windows
 * the boot opened. Each test then brings one window into a state by taps and cloud writes, and
 * names an element that the picture must show.
 */
#include "cloud/client.h"
#include "game/ui/window_manager.h"
#include "social_fixture.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;

constexpr std::array kNames{"Marigold", "Captain Fizz", "Juniper Wigglesworth", "Otto", "Zuzu", "Bramble", "Wren"};

// A player with three neighbours, among four more people who all have social accounts.
class SocialGallery : public testing::Test {
 protected:
  void SetUp() override {
    for (int number = 0; const char* name : kNames) {
      const std::string id = fmt::format("n{}", number);
      const auto account =
          Core::Instance().services.cloud.GetSocialAccounts().Create(id + " account", "a long password");
      // The account must be finished before its result is read below.
      Core::Instance().services.cloud.WaitUntilIdle();
      // Levels fall evenly from 24 to 6, while experience falls steeply: 2600, 520, 152, 70, 40,
      // 25, 17.
      PlayerData player = PlayerNamed(name, 24 - 3 * number, 2600 / (1 + 4 * number * number));
      player.fbId = account.Result().profile.id;
      game.AddPlayer(id, player);
      // Leads from a social account back to the player's id.
      game.WriteCloud("fb_ids/" + *player.fbId, id);
      ++number;
    }
    ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
    Core::Instance().windowManager->CloseAllWindow();
  }

  GameDriver game{{.player = WithNeighbours(VeteranPlayer(), 3)}};
};

TEST_F(SocialGallery, FourTabs) {
  // n0 to n2 are neighbours already, so the requests come from the next two.
  for (const char* sender : {"n3", "n4"}) game.WriteCloud(InboxOf(game.UserId()) + "/" + sender, "pending");
  ASSERT_TRUE(OpenSocialWindow(game));
  ExhibitInAllShapes(game, "social_neighbours", "Row n0/Button Remove");
  game.Tap("Tab Requests");
  ExhibitInAllShapes(game, "social_requests", "Row n4/Button Accept");
  game.Tap("Tab Leaders");
  ExhibitInAllShapes(game, "social_leaders", "Row n3/Button Visit");
  game.Tap("Tab Friends");
  ExhibitInAllShapes(game, "social_friends_logged_out", "Login Button");
  ExhibitSmallAndLarge(game, "social_friends_logged_out", "Login Button");
  ASSERT_TRUE(game.Tap("Login Button") && FillInLoginSheet(game, "Pip", SocialAccount::New));
  ExhibitInAllShapes(game, "social_reward", "OK Button");
  ASSERT_TRUE(AnswerDialog(game, "50 Gems"));
  game.Run(3);
  ExhibitInAllShapes(game, "social_friends", "Row n5/Button Add");
}

TEST_F(SocialGallery, NoNeighbours) {
  // Changes only the memory; the cloud keeps the three neighbours.
  SaveManager::playerData.neighbours.clear();
  ASSERT_TRUE(OpenSocialWindow(game));
  ExhibitInAllShapes(game, "social_no_neighbours", "Tab Invite");
}

TEST_F(SocialGallery, ConnectWindow) {
  Core::Instance().windowManager->ShowWindow("WConnectFB");
  ExhibitInAllShapes(game, "social_connect", "Connect Button");
  ExhibitSmallAndLarge(game, "social_connect", "Connect Button");
  ASSERT_TRUE(game.Tap("Connect Button") && FillInLoginSheet(game, "Pip", SocialAccount::New));
  EXPECT_TRUE(AnswerDialog(game, "successfully connected"));
}

TEST_F(SocialGallery, GardenLog) {
  Core::Instance().windowManager->ShowWindow("WGardenLog");
  ExhibitInAllShapes(game, "social_log_empty", "WGardenLog/Close Button");
  game.Tap("WGardenLog/Close Button");
  const std::string ownId = game.UserId();
  for (int number = 0; number < 7; ++number) {
    // Even numbers are catches by others, still to be claimed; odd ones are the player's own and
    // count as claimed. The squares spread the ages from 0 minutes to 30 hours (6 * 6 * 50
    // minutes) and give each entry a different key.
    WriteCatch(game, ownId, number % 2 == 0 ? fmt::format("n{}", number) : ownId, number * 4, number * number * 50min);
  }
  game.Run(0.6F);
  Core::Instance().windowManager->ShowWindow("WGardenLog");
  ExhibitInAllShapes(game, "social_log", "Claim Button");
}

}  // namespace
}  // namespace yumblet
