/*
 * Plays whole rounds of the prize machine: a ball is launched and lands in a hole, its prize is
 * awarded and saved, and the next five prizes are drawn. The tests mostly wait for a game state,
 * run for a fixed time where an animation is looked at, and drop the ball over a chosen hole where
 * the outcome matters. Once a round is over, memory and cloud have to agree, and a save that fails
 * must not part a battery from its prize.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/firebase_manager.h"
#include "game/prize_machine/launch_button_controller.h"
#include "game/prize_machine/prize_rules.h"
#include "prize_fixture.h"
#include "support/game/playthrough.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

using namespace testing;

bool IsAuto() { return PrizeMachine().launchButtonController->isAuto; }

TEST(PrizeCycle, TheFirstVisitRefillsPlaysABallAndAsksForAName) {
  GameDriver game({.player = FirstTimeVisitor()});
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(PlayPrizeMachineTutorials(game, "Juniper"));
  EXPECT_THAT(playerData.prizeMachinePrizes,
              ElementsAre("1 token:catch", "1 token:catch", "10 token:catch", "1 token:catch", "1 token:catch"));
  // Fifteen from the refill less one for the ball.
  EXPECT_EQ(playerData.prizeTokens, 14);
  EXPECT_THAT(playerData.catchTokens, AnyOf(1, 10));
  EXPECT_EQ(playerData.playerName, "Juniper");
  game.ExpectMemoryEqualsCloud();
  EXPECT_TRUE(game.RunUntil([] { return HandSpot().has_value(); }, 3));
  EXPECT_TRUE(game.CanTap("Btn Catch"));
}

TEST(PrizeCycle, AutoModePlaysTheBatteriesDownAndEveryAwardIsInTheCloud) {
  PlayerData player = PlayerWith(4);
  // The counter wraps after 18, so four balls lead from 17 over 18, 0 and 1 to 2.
  player.prizeMachineCounter = player.prizeMachinePrizesId = 17;
  GameDriver game({.player = player});
  ASSERT_TRUE(EnterPrizeMachine(game));
  game.Tap("Auto Button");
  for (int left = 3; left >= 0; --left) {
    ASSERT_TRUE(WaitForPrizeMachine(game, AnimatingPrizeGot));
    EXPECT_FALSE(game.CanTap("Btn Home"));
    ASSERT_TRUE(WaitForPrizeMachine(game, LoadingBall));
    EXPECT_EQ(playerData.prizeTokens, left);
    game.ExpectMemoryEqualsCloud();
    EXPECT_EQ(SaveManager::LoadGame(), playerData);
  }
  ASSERT_TRUE(WaitForPrizeMachine(game, Idle));
  EXPECT_FALSE(IsAuto());
  EXPECT_EQ(playerData.prizeMachineCounter, 2);
  EXPECT_EQ(playerData.prizeMachinePrizesId, 2);
  game.Tap("Btn Home");
  EXPECT_TRUE(game.WaitForScene(SceneID::HomeScene));
}

TEST(PrizeCycle, HoldingTheLaunchButtonStartsAutoModeAndATapEndsIt) {
  GameDriver game({.player = PlayerWith(5)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  ASSERT_TRUE(PlayOneBall(game));
  EXPECT_FALSE(IsAuto());
  game.Press("Launch Button");
  game.Run(1.1F);
  game.Release();
  EXPECT_TRUE(IsAuto());
  game.Tap("Launch Button");
  EXPECT_FALSE(IsAuto());
  ASSERT_TRUE(WaitForPrizeMachine(game, Idle));
  // The ball already on its way still counts: 5 less the first ball and the one that auto mode
  // launched gives 3.
  EXPECT_EQ(playerData.prizeTokens, 3);
}

TEST(PrizeCycle, TheJackpotSlowsTheGameZoomsInAndPays) {
  GameDriver game({.player = PlayerWith(5)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  SoundSpy sounds;
  LaunchOver(game, PrizeTable::kJackpotHole);
  game.Run(0.6F);
  EXPECT_LT(Time::scale, 0.4F);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 3.2F);
  EXPECT_EQ(Sound::MusicVolume(), 0.5F);
  ASSERT_TRUE(WaitForPrizeMachine(game, Idle));
  EXPECT_EQ(Time::scale, 1);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 6.4F);
  EXPECT_EQ(Sound::MusicVolume(), 1);
  EXPECT_EQ(Sound::CurrentMusic(), "prize_machine");
  EXPECT_THAT(sounds.Take(), IsSupersetOf({"ball_launch", "slowmo", "jackpot"}));
  EXPECT_EQ(playerData.superClaws, VeteranPlayer().superClaws + 1);
}

TEST(PrizeCycle, AHoleLightFlashesHoldsAndFadesBack) {
  GameDriver game({.player = PlayerWith(5)});
  ASSERT_TRUE(EnterPrizeMachine(game));
  // Takes a hole other than the one under the ad icon, whose window would get in the way of the
  // timing.
  const int hole = AdHole() == 0 ? 1 : 0;
  SpriteRenderer& light = *PrizeMachine().holes.at(hole).light;
  const Color atRest = light.color;
  // If the resting colour were white, the waits below would prove nothing.
  ASSERT_NE(atRest, kWhite);
  LaunchOver(game, hole);
  ASSERT_TRUE(game.RunUntil([&] { return light.color == kWhite; }));
  // The samples at 1, 3 and 4.5 seconds after the light first turned white fall into the flashing,
  // the holding and the time after the fade.
  game.Run(1);
  EXPECT_LT(light.color.a, 1) << "It flashes";
  game.Run(2);
  EXPECT_EQ(light.color, kWhite) << "It holds after its ten flashes";
  game.Run(1.5F);
  EXPECT_EQ(light.color, atRest);
}

TEST(PrizeCycle, TheJackpotIsRevealedOnlyOnceTheDrawIsSaved) {
  PlayerData player = PlayerWith(5);
  player.prizeMachineCounter = 2;
  GameDriver game({.player = player});
  game.faults.Add({.fault = cloud::Fault::Hang, .when = Calls(cloud::RequestKind::Update, "prizeMachinePrizes")});
  ASSERT_TRUE(game.Boot() && game.GoTo(SceneID::PrizeMachineScene));
  game.Run(4);
  // An ordinary prize appears without waiting for the cloud; the jackpot keeps its dashes until
  // the draw is stored, and the spinner shows that a save is pending.
  EXPECT_NE(game.TextOf("Amount 5"), "---");
  EXPECT_EQ(game.TextOf("Amount 3"), "---");
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 1);
  game.faults.Release();
  ASSERT_TRUE(WaitForPrizeMachine(game, Idle));
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 0);
  game.ExpectMemoryEqualsCloud();
}

TEST(PrizeCycle, DrawsHoldNoHelpForABeginnerAndNeverGoldOnAllSides) {
  GameDriver game({.player = PlayerWith(5)});
  ASSERT_TRUE(game.Boot());
  playerData.alienMons = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    // Runs the counter through the table from start to end and around again.
    playerData.prizeMachineCounter = draw % PrizeMachineData::Instance().Count();
    std::vector<std::string> prizes = PrizeRules::DrawPrizes();
    ASSERT_THAT(prizes, AllOf(SizeIs(5), Each(Not(HasSubstr("help")))));
    // The jackpot may be gold; among the four others at least one must not be.
    prizes.erase(prizes.begin() + PrizeTable::kJackpotHole);
    ASSERT_THAT(prizes, Contains(Not(HasSubstr("gold"))));
  }
}

// One ball with a doubled prize makes three saves: the award, the doubling and the next draw.
TEST(PrizeCycle, AFailedSaveNeverCostsABatteryWithoutItsPrize) {
  struct Case {
    cloud::Fault fault;
    int save;
    int prizesKept;
  };
  using enum cloud::Fault;
  // A failed first save loses the prize but leaves the battery, so 5 remain. When only its answer
  // is lost, both went through: one prize, 4 batteries. A failed second save costs the doubling
  // alone, and by the third both prizes are stored.
  for (const Case& test : {Case{Fail, 1, 0}, {LoseAnswer, 1, 1}, {Fail, 2, 1}, {LoseAnswer, 2, 2}, {Fail, 3, 2}}) {
    SCOPED_TRACE(fmt::format("fault {} in save {}", static_cast<int>(test.fault), test.save));
    PlayerData player = PlayerWith(5);
    player.prizeMachineCounter = 1;
    // With the same prize in all holes, the gold tells how many were kept: 10 for one, 20 for two.
    std::ranges::fill(player.prizeMachinePrizes, "10 reg:gold");
    Playthrough().Play({.player = player}, [&](GameDriver& game) {
      ASSERT_TRUE(EnterPrizeMachine(game));
      // Every save carries dataVersion, so the fault's number counts saves. It is added after
      // entering, or earlier saves would count too.
      game.faults.Add({test.fault, Calls(cloud::RequestKind::Update, "dataVersion"), test.save});
      LaunchOver(game, AdHole());
      if (test.save > 1 && WaitForWindow(game, "WDoublePrize")) game.Tap("Watch Button");
      ASSERT_TRUE(game.RunUntil([&] { return game.IsShowing("Popup Button"); }));
      game.Run(3);
      game.Tap("Popup Button");
      ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
      EXPECT_EQ(playerData.gold, player.gold + 10 * test.prizesKept);
      EXPECT_EQ(playerData.prizeTokens, test.prizesKept > 0 ? 4 : 5);
      game.ExpectMemoryEqualsCloud();
    });
  }
}

}  // namespace
}  // namespace yumblet
