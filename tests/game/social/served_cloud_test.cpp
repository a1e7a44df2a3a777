#include <csignal>

#include "game/monsters/monster.h"
#include "social_fixture.h"
#include "support/cloud/server_process.h"
#include "support/game/claw_bot.h"
#include "support/game/garden_steps.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

// Two games on two processes, each with the line of its own to the real yumblet-cloud, which dies without warning in
// the middle and is started again. What either game saw saved must be in the cloud at the end.
TEST(ServedCloud, TwoPlayersBecomeNeighboursAndCatchForEachOtherAcrossTheServersRestart) {
  constexpr int kPrize = 5;
  Playthrough story;
  const std::filesystem::path cloudFile = platform::Profile(story.DataFolder(), "ann").CloudFile();
  cloud::ServerProcess server(story.DataFolder(), {"--sqlite=" + cloudFile.string()});

  PlayerData owner = PlayerNamed("Ann");
  owner.monstersInGarden[0] = kPrize;
  story.Start({.player = owner, .local = DeliveredTo(owner), .profile = "ann", .cloudUrl = server.GetUrl()},
              [&](GameDriver& ann) {
                ASSERT_TRUE(BootToRest(ann) && OpenSocialWindow(ann));
                story.Tell("link", CopyInviteLink(ann));
                story.Hear("restarted");
                ASSERT_TRUE(AnswerDialog(ann, "Your friend \"Bob\" has accepted") && ann.Tap("WSocial/Close Button"));
                ASSERT_TRUE(ann.Tap("Garden Button") && AwaitGarden(ann) && ann.WaitUntilAtRest());
                story.Tell("in the garden");

                story.Hear("caught");
                ASSERT_TRUE(ann.WaitUntilAtRest() && AwaitGarden(ann));
                ASSERT_TRUE(ann.Tap("Claim Button") && ann.WaitUntilAtRest());
                EXPECT_TRUE(ann.IsTextShowing("Your neighbor helped you caught"));
                ann.Run(3);
                EXPECT_EQ(playerData.monsters[kPrize].exp, 1);
                ann.ExpectMemoryEqualsCloud();
              });

  GameDriverOptions bobOptions = WellEquipped(PlayerNamed("Bob"));
  bobOptions.profile = "bob";
  bobOptions.cloudUrl = server.GetUrl();
  bobOptions.launch.link = story.Hear("link");
  story.Start(bobOptions, [&](GameDriver& bob) { PlayInvitedGuest(story, bob, kPrize); });

  // Bob's acceptance is saved, and Ann has yet to hear of it.
  story.Hear("followed");
  server.Process().Stop(SIGKILL);
  server.Start();
  story.Tell("restarted");
  story.Join();
}

}  // namespace
}  // namespace yumblet
