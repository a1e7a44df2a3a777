/*
 * Plays visits to other players' gardens and homes in the real scenes. Most tests put a host "n0"
 * into the cloud, enter through the buttons of the social window, and compare the monsters in the
 * scene with the host's public data and log. Others spoil that data or the reads, run the
 * tutorials with the built-in neighbour, or let two games play together. In the last case named
 * messages keep the two in step, so each side must tell what the other waits to hear.
 */
#include "game/data/machine_level_data.h"
#include "game/data/monster_data.h"
#include "game/data/monster_rarity_data.h"
#include "game/data/player_level_data.h"
#include "game/home/home_scene_controller.h"
#include "game/monsters/monster.h"
#include "game/player/local_save_manager.h"
#include "game/social/invite_link.h"
#include "game/tutorial/tutorial_manager.h"
#include "social_fixture.h"
#include "support/game/claw_bot.h"
#include "support/game/garden_steps.h"
#include "support/game/playthrough.h"
#include "support/game/visit_tutorials.h"

namespace yumblet {
namespace {

using SaveManager::playerData;
using testing::UnorderedElementsAreArray;
using Visited = GardenSceneController;

// An id appears once for each monster, so two of a kind give two entries.
std::vector<int> MonstersInScene() {
  std::vector<int> ids;
  for (const Monster* monster : Scenes::FindAllOfType<Monster>()) ids.push_back(static_cast<int>(monster->id));
  return ids;
}

// These tests are about what a catch brings, so their catchers can afford to miss and seldom do.
// The real scenes, and a player whose one neighbour is "n0".
class Visits : public testing::Test {
 protected:
  void SetUp() override {
    game.AddPlayer("n0", Host(0));
    ASSERT_TRUE(BootToRest(game));
  }

  // A host whose data was last refreshed the given number of days before the game's start. The
  // current set, the next set and the powder let a test see how far the garden has moved on since.
  static PlayerData Host(int daysAway) {
    PlayerData host = VeteranPlayer(EngineDriverOptions().start - std::chrono::days(daysAway));
    host.playerName = "Ann";
    // Shares no id with the next set, so the monsters in the scene tell which set is shown.
    host.monstersInGarden = {0, 1, 2, 10, 11, 20};
    host.monstersInGardenNext = {3, 4, 5, 12, 13, 21};
    host.activePowder = 2;
    host.activePowderCount = 3;
    return host;
  }

  bool TapRow(const std::string& button) { return OpenSocialWindow(game) && game.Tap("Row n0/" + button); }
  // Waits for the garden and then for the calls to end, as the host's data comes from the cloud.
  bool VisitGarden() { return TapRow("Button Catch") && AwaitGarden(game) && game.WaitUntilAtRest(); }
  bool VisitHome() { return TapRow("Button Home") && game.WaitUntilAtRest(); }

  // The neighbour "n0" is only a name in the player's data here; the setup adds the person behind
  // it before the boot.
  GameDriver game{{.player = WithNeighbours(VeteranPlayer(), 1), .local = DeliveredTo(VeteranPlayer())}};
};

TEST_F(Visits, AGardenShowsItsCurrentSetThenItsNextThenNothing) {
  // On the day itself the current set stands there with 3 uses of the powder. A day later it is
  // the next set with one use spent, and after two days the garden is empty and inactive.
  const std::tuple<int, std::vector<int>, int> cases[] = {{0, {0, 1, 2}, 3}, {1, {3, 4, 5}, 2}, {2, {}, 0}};
  for (const auto& [daysAway, monsters, featherUses] : cases) {
    SCOPED_TRACE(daysAway);
    // Replaces the host, so each round starts from fresh data.
    game.AddPlayer("n0", Host(daysAway));
    ASSERT_TRUE(VisitGarden());
    EXPECT_THAT(MonstersInScene(), UnorderedElementsAreArray(monsters));
    EXPECT_EQ(Visited::activePowderCount, featherUses);
    EXPECT_EQ(game.IsTextShowing("Inactive"), monsters.empty());
    EXPECT_EQ(game.IsShowing("Claw Trigger Button"), !monsters.empty());
  }
}

TEST_F(Visits, LeadFromGardenToHomeAndBackAndKeepTheHostANeighbour) {
  ASSERT_TRUE(VisitGarden() && game.Tap("Visit Home Button") && game.WaitForScene(SceneID::HomeScene));
  EXPECT_EQ(game.TextOf("Profile Name"), "Ann");
  // The host must stay a neighbour while the visit lasts, even in the home, where the garden was
  // left behind.
  ASSERT_TRUE(TapRow("Button Remove") && AnswerDialog(game, "Can't remove a neighbor while visiting them!"));
  ASSERT_TRUE(game.Tap("WSocial/Close Button") && game.Tap("Garden Button") && AwaitGarden(game));
  EXPECT_EQ(game.TextOf("Visited Name"), "Ann");

  // The visited log is still followed.
  game.WriteCloud(LogOf("n0") + "/L5", {{"rodozaz", "n0"}, {"claimed", true}, {"monsterId", 0}, {"slotId", "slot0"}});
  ASSERT_TRUE(game.WaitUntilAtRest() && AwaitGarden(game));
  // The new entry names the slot of monster 0 as caught, so that monster leaves and the others
  // stay.
  EXPECT_THAT(MonstersInScene(), testing::UnorderedElementsAre(1, 2));

  ASSERT_TRUE(OpenSocialWindow(game) && game.Tap("Row " + game.UserId() + "/Button Own Garden") && AwaitGarden(game));
  EXPECT_FALSE(Visited::isVisiting);
}

TEST_F(Visits, APlayerWhosePublicDataIsGarbageCanBeListedAndVisited) {
  // The huge experience also makes sure that the host is found on the Leaders tab, through which
  // the visit begins.
  game.WriteCloud("players/n0", {{"playerLevel", 1LL << 50},
                                 {"playerName", "<sprite name=\"x\"><color=red>" + std::string(500, 'W')},
                                 {"totalExp", 1LL << 50},
                                 {"fbId", "../x"}});
  game.WriteCloud("player_public_read/n0",
                  {{"cooldowns", {{"c2", {{"startDate", DateTime::kMaxTicks}}}}},
                   {"activePowderCount", 1LL << 40},
                   {"activePowder", 77},
                   {"machinesLevel", Json::array({999, "x", -4, 1, 1})},
                   {"monstersInGarden", Json::array({25, "x", 4, -9, 2.5, 24, 1, 1})},
                   {"monstersInGardenIds", Json::array({7})},
                   {"monstersInHome", Json::array({3, 99, true, 3, -2, 1, 1})},
                   {"monsters", {{"m3", {{"lvl", 999}, {"exp", "x"}}}, {"m77", 1}, {"zz", 2}}}});
  game.WriteCloud(LogOf("n0"), {{"L1", "x"}, {"Lx", {{"rodozaz", 4}}}});
  // Reads the profile again, as the game may still hold the good one from before.
  PublicDataHandler::Instance().FetchPlayerProfile("n0");

  ASSERT_TRUE(OpenSocialWindow(game, "Leaders") && game.Tap("Row n0/Button Catch") && AwaitGarden(game));
  // Only the six slots of the garden count: 25, "x", 4, -9, 2.5, 24. Of these 4 and 24 are valid
  // ids, and the two 1s beyond them are ignored.
  EXPECT_THAT(MonstersInScene(), testing::UnorderedElementsAre(4, 24));
  // There are three machines: 999 is lowered to the last level, "x" and -4 become 0, and the rest
  // of the list is ignored.
  EXPECT_THAT(Visited::machinesLevel, ElementsAre(MachineLevelData::Instance().Count() - 1, 0, 0));
  EXPECT_EQ(Visited::visitedPlayerLevel, PlayerLevelData::Instance().Count());
  ASSERT_TRUE(VisitHome());
  // Monster 3 may stand in the home twice; 99, true and -2 are dropped, and the 1s at the end
  // don't appear.
  EXPECT_THAT(MonstersInScene(), ElementsAre(3, 3));
  const int rarity = MonsterData::Instance().Rows.at(3)._Rarity;
  // A level of 999 is lowered to the highest that the monster's rarity allows.
  EXPECT_EQ(HomeSceneController::visitedHomeMonstersLevel.at(3).lvl,
            MonsterRarityData::Instance().Rows.at(rarity)._MaxLevel);

  // Whole lists of the wrong type count as empty, and without a usable date the garden is
  // inactive. Neither may end in a connection error.
  game.WriteCloud("player_public_read/n0", {{"cooldowns", "x"}, {"machinesLevel", 3}, {"monstersInHome", "x"}});
  ASSERT_TRUE(VisitHome());
  EXPECT_THAT(MonstersInScene(), IsEmpty());
  ASSERT_TRUE(VisitGarden());
  EXPECT_TRUE(Visited::isInactive);
}

TEST_F(Visits, TroubleWithAReadEndsInTheOwnHomeAfterARetry) {
  // Confirms the error, boots again, and checks that neither kind of visit is still marked as
  // going on. A failed ASSERT ends only this lambda, not the whole test.
  const auto expectRetry = [&] {
    ASSERT_TRUE(AnswerDialog(game, "Connection Error", "Popup Button") && game.Boot() && game.WaitUntilAtRest());
    EXPECT_TRUE(Core::IsActiveScene(SceneID::HomeScene));
    EXPECT_FALSE(Visited::isVisiting || HomeSceneController::isVisiting);
  };
  game.faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Get, "n0/machinesLevel"), .callNumber = 1});
  ASSERT_TRUE(TapRow("Button Catch"));
  // After ten seconds without an answer the game shows that it is waiting for the network.
  game.Run(10.5F);
  EXPECT_TRUE(game.IsShowing("Wifi Panel"));
  game.faults.FailHeld();
  expectRetry();

  game.faults.Add({.when = Calls(RequestKind::Get, "n0/monstersInHome")});
  ASSERT_TRUE(TapRow("Button Home"));
  expectRetry();

  // A garden that is still active but has no set of monsters counts as a failed read and not as an
  // empty garden.
  game.WriteCloud("player_public_read/n0/monstersInGarden", nullptr);
  ASSERT_TRUE(TapRow("Button Catch"));
  expectRetry();
}

using VisitsGallery = Visits;

TEST_F(VisitsGallery, GardenAndHome) {
  ASSERT_TRUE(VisitGarden());
  ExhibitInAllShapes(game, "social_visit_garden", "Visit Home Button");
  ASSERT_TRUE(VisitHome());
  ExhibitInAllShapes(game, "social_visit_home", "Garden Button");
  // Two days away is enough to make the garden inactive for the last picture.
  game.AddPlayer("n0", Host(2));
  ASSERT_TRUE(VisitGarden());
  ExhibitInAllShapes(game, "social_visit_inactive", "Log Button");
}

TEST(BuiltInNeighbour, BothTutorialsRunToTheirEnd) {
  PlayerData player = VeteranPlayer();
  player.alienMons = 0;
  GameDriver game(WellEquipped(player));
  // Marks the first three slots of the own garden as caught already, so their monsters are gone
  // when the garden opens.
  for (int slot = 0; slot < 3; ++slot) {
    game.WriteCloud(fmt::format("{}/L{}", LogOf(game.UserId()), 10 + slot),
                    {{"rodozaz", game.UserId()},
                     {"claimed", true},
                     {"monsterId", 0},
                     {"slotId", player.monstersInGardenIds[slot]}});
  }
  ASSERT_TRUE(BootToRest(game) && game.Tap("Garden Button") && PlayVisitNeighborTutorial(game));
  EXPECT_EQ(game.TextOf("Visited Name"), "Ziruro");
  // WellEquipped gives 20 batteries, so the tutorial has added 5.
  EXPECT_EQ(playerData.helpTokens, 25);
  game.Screenshot("social_visit_alien");

  ASSERT_TRUE(EmptyAlienGarden(game) && PlayVisitCompletedTutorial(game));
  EXPECT_FALSE(Visited::isVisiting);
  EXPECT_THAT(ListedPlayers(), ElementsAre(game.UserId()));
  // The built-in neighbour has no data of its own in the cloud, so catches in its garden must
  // leave nothing there.
  EXPECT_TRUE(game.ReadCloud("player_public_write/_alien").is_null());
  game.ExpectMemoryEqualsCloud();
}

TEST(TwoPlayers, AnInvitedNeighbourCatchesForTheOwnerWhoClaims) {
  constexpr int kPrize = 5;
  PlayerData owner = PlayerNamed("Ann");
  // Puts the prize into the first slot, so that both sides know which monster to look for.
  owner.monstersInGarden[0] = kPrize;
  Playthrough story;
  story.Start({.player = owner, .local = DeliveredTo(owner), .profile = "ann"}, [&](GameDriver& ann) {
    ASSERT_TRUE(BootToRest(ann) && OpenSocialWindow(ann));
    story.Tell("link", CopyInviteLink(ann));
    story.Hear("followed");
    // Bob follows the link during his boot, and Ann's open window is what takes in his acceptance.
    ASSERT_TRUE(AnswerDialog(ann, "Your friend \"Bob\" has accepted") && ann.Tap("WSocial/Close Button"));
    ASSERT_TRUE(ann.Tap("Garden Button") && AwaitGarden(ann) && ann.WaitUntilAtRest());
    EXPECT_FALSE(ann.IsShowing("Log Button/Badge"));
    story.Tell("in the garden");

    story.Hear("caught");
    ASSERT_TRUE(ann.WaitUntilAtRest() && AwaitGarden(ann));
    EXPECT_EQ(ann.TextOf("Log Button/Badge"), "1");
    // The catch empties the slot in Ann's garden before she claims it; the claim only brings the
    // reward.
    EXPECT_THAT(MonstersInScene(), testing::Not(testing::Contains(kPrize)));
    // The log opens by itself.
    ASSERT_TRUE(ann.Tap("Claim Button") && ann.WaitUntilAtRest());
    EXPECT_TRUE(ann.IsTextShowing("Your neighbor helped you caught"));
    EXPECT_FALSE(ann.IsShowing("Log Button/Badge"));
    ann.Run(3);
    EXPECT_EQ(playerData.monsters[kPrize].exp, 1);
    ann.ExpectMemoryEqualsCloud();
  });

  GameDriverOptions guest = WellEquipped(PlayerNamed("Bob"));
  guest.profile = "bob";
  // Waits until Ann has copied her link, since Bob's game needs it at launch.
  guest.launch.link = story.Hear("link");
  story.Start(guest, [&](GameDriver& bob) { PlayInvitedGuest(story, bob, kPrize); });
}

}  // namespace
}  // namespace yumblet
