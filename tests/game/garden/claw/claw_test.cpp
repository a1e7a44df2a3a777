/*
 * Plays the claw part of the garden from the outside: each test boots a simulated game, drives it
 * with taps, swipes, drags or a bot, and then reads the live claw, monsters, obstacles, sounds and
 * on-screen texts. Time moves only as the driver runs, so a state is usually bracketed between two
 * runs, one before the change and one after it. The three small accessors look the scene up afresh
 * on each call, and so need a loaded garden. Some of the state read here is static, such as the
 * time scale and the firefly count, and outlives a scene.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/screen.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/struggle_info.h"
#include "game/garden/ravine/explosive.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/obstacles_generator.h"
#include "game/garden/ravine/ravine.h"
#include "game/monsters/monster.h"
#include "game/player/local_save_manager.h"
#include "support/engine/sight.h"
#include "support/engine/sound_spy.h"
#include "support/game/catch_trial.h"
#include "support/game/claw_bot.h"
#include "support/game/garden_steps.h"
#include "support/game/person_bot.h"

namespace yumblet {
namespace {

using testing::Contains;
using testing::Not;

// Its struggles are too weak to matter.
constexpr int kMeekMonster = 5;

// Looks the controller up on every call instead of keeping it, so it follows a change of claw. It
// dereferences without a check, so a garden with a controller must be loaded.
ClawController& Claw() { return *Garden().clawController; }
Vec2 ClawPosition() { return Claw().holderRB->Position(); }
Monster& MonsterIn(int slot) { return *Garden().monstersGOs.at(slot)->Get<Monster>(); }

class EverySpot : public testing::TestWithParam<int> {};

// The parameter is the slot the lone monster sits in. Success alone would not rule out a scrape on
// the way, so the collision sound must be missing as well.
TEST_P(EverySpot, CanBeReachedAndLeftWithoutTouchingRock) {
  GameDriver game(CatchTrial::Alone(kMeekMonster, GetParam()));
  ASSERT_TRUE(BootIntoGarden(game));
  SoundSpy sounds;
  EXPECT_EQ(ClawBot(game).Attempt(), GardenGameState::Succeed);
  EXPECT_THAT(sounds.Take(), Not(Contains("propeller_collide")));
}
// Range leaves out its end, so the slots run from 0 to one below the total.
INSTANTIATE_TEST_SUITE_P(Claw, EverySpot, testing::Range(0, Constants::TOTAL_MONSTERS_IN_GARDEN));

// Takes no options and does not go to the garden first, so the bot has to get there from wherever
// a fresh save boots to.
TEST(Claw, ANewPlayerMakesTheFirstCatch) {
  GameDriver game;
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(ClawBot(game).Attempt(), GardenGameState::Succeed);
}

TEST(Claw, APlayerWhoSeesOnlyTheScreenAndReactsLateCatchesAMeekMonster) {
  GameDriver game(CatchTrial::Alone(kMeekMonster, 1));
  ASSERT_TRUE(BootIntoGarden(game));
  EXPECT_EQ(PersonBot(game, 1).Attempt(), GardenGameState::Succeed);
}

// The depth is a positive number and y falls as the claw sinks, hence the minus sign. The last two
// runs bracket the failure: 3.3 seconds after the text the attempt is still going, and at 4.3 it
// has failed.
TEST(Claw, LeftAloneItStopsAtTheOpenDepthCountsDownAndFails) {
  GameDriverOptions options = CatchTrial().Options();
  options.player->playerLevel = 6;
  GameDriver game(options);
  ASSERT_TRUE(StartAttempt(game));
  game.Tap(kClawButton);
  ASSERT_TRUE(game.RunUntil([&] { return game.IsTextShowing("Stage 1"); }, 1));
  // Has to listen before the wait for the text, since the three countdown sounds come during that
  // wait.
  SoundSpy sounds;
  ASSERT_TRUE(game.RunUntil([&] { return game.IsTextShowing("Time's up!"); }));
  EXPECT_THAT(sounds.Take(), Contains("timeout_countdown").Times(3));
  EXPECT_NEAR(ClawPosition().y, -Ravine::maxClawDistancePerStage[0], 0.6);
  game.Run(3.3F);
  EXPECT_EQ(Garden().gameState, GardenGameState::Started);
  game.Run(1);
  EXPECT_EQ(Garden().gameState, GardenGameState::Failed);
}

TEST(Claw, TheButtonsSteerWithinTheViewAndOnlyTheDashIsAGesture) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(StartAttempt(game));
  for (const auto& [button, edge] : {std::pair("Left Button", -2.8F), std::pair("Right Button", 2.8F)}) {
    game.Press(button);
    game.Run(3.5F);
    game.Release();
    game.Run(0.5F);
    // The hover target goes to its limit, and the drone as far as its grips fit in the view.
    EXPECT_NEAR(Claw().holderTJ->Target().x, edge, 0.1);
    // The product is positive only when the claw is on the side of its button, and then asks for
    // more than 2 units from the middle. With edge -2.8, x = -2.3 gives 6.44 and passes 5.6, while
    // x = -1.9 gives 5.32 and fails.
    EXPECT_GT(ClawPosition().x * edge, 2 * 2.8F) << button;
    // The whole claw has to fit, not just its middle: the centre's distance from the axis plus
    // half the width is the outermost point of each part, on either side.
    for (const Collider* part : Claw().GetNode().GetAllInChildren<Collider>()) {
      EXPECT_LT(std::abs(part->Bounds().Center().x) + part->Bounds().Size().x / 2,
                Constants::SCREEN_HORIZONTAL_EDGE + 0.05F)
          << part->GetNode().name;
    }
  }
  // With the default controls a swipe neither starts the drop nor closes the grips. The downward
  // one does nothing while idle and only adds speed once the button has started the drop.
  SwipeStage(game, false);
  EXPECT_EQ(Claw().clawState, ClawState::Idle);
  game.Tap(kClawButton);
  SwipeStage(game, false);
  EXPECT_LT(Claw().holderRB->Velocity().y, -2.5);
  SwipeStage(game, true);
  EXPECT_EQ(Claw().clawState, ClawState::Dropping);
}

// What the catch is tuned around and never changes: the catch button comes back a second after the drop, with the lift
// icon; the grips close for two seconds before the lift; and the claw goes up and down by the forces of its table
// alone.
TEST(Claw, TheDropTheGrabAndTheLiftKeepTheirTimesAndForces) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(StartAttempt(game));
  const ClawController& claw = Claw();
  // Read while the claw still hangs idle, because every later force is compared with this one.
  // Taken after the tap it would already include the drop.
  const float neutral = claw.holderRB->constantForce.y;
  const auto force = [&claw] { return claw.holderRB->constantForce.y; };

  game.Tap(kClawButton);
  EXPECT_EQ(claw.clawState, ClawState::Dropping);
  EXPECT_FLOAT_EQ(force(), neutral - claw.dropSpeed);
  EXPECT_EQ(Garden().clawTriggerIcon->sprite->name, "lift_icon");
  game.Swipe(Screen::size / 2.F + Vec2(0, 75), Screen::size / 2.F - Vec2(0, 75));
  EXPECT_FLOAT_EQ(force(), neutral - claw.dropSpeed - 200) << "The dash";
  // The runs add up from the swipe: the button is still hidden after 0.6 seconds, back after 0.9,
  // and by 1.2 the extra 200 of the dash is gone.
  game.Run(0.6F);
  EXPECT_FALSE(game.IsShowing(kClawButton));
  game.Run(0.3F);
  EXPECT_TRUE(game.IsShowing(kClawButton));
  game.Run(0.3F);
  EXPECT_FLOAT_EQ(force(), neutral - claw.dropSpeed) << "The dash is over";

  game.Tap(kClawButton);
  EXPECT_EQ(claw.clawState, ClawState::Grabbing);
  EXPECT_FLOAT_EQ(force(), neutral);
  // Brackets the two seconds of closing: still grabbing at 1.9, lifting at 2.1.
  game.Run(1.9F);
  EXPECT_EQ(claw.clawState, ClawState::Grabbing);
  game.Run(0.2F);
  EXPECT_EQ(claw.clawState, ClawState::Lifting);
  EXPECT_FLOAT_EQ(force(), neutral + claw.liftSpeed);
}

// A drag across the screen, while the claw sinks.
struct Drag {
  // Also the suffix of the test's name, so it must be unique and hold only characters that are
  // valid there.
  const char* name;
  // Where it begins, as a part of the screen, or above the middle of this node by its whole way.
  Vec2 from;
  // When set, it replaces `from`, which is then ignored.
  const char* endsOn = nullptr;
  // In screen units, not parts of the screen, with negative y pointing down. Zero makes the drag a
  // plain hold.
  Vec2 way{0};
  // How long the finger holds still where it comes down before it sets off.
  float holdFirst = 0;
  float seconds = 0.2F;
  float restBeforeLifting = 0;
  // Checked both ways: a drag that leaves this false fails if the claw dashes.
  bool dives = false;
  // Which way the claw goes meanwhile, at least how far, and how long it may settle before that is measured.
  int steers = 0;
  // Ignored when `steers` is 0, where the claw has to stay within 0.05 of its start instead.
  float steersAtLeast = 0.1F;
  float settle = 0;
  Vec2 screen = EngineDriverOptions().screen;
};

class Drags : public testing::TestWithParam<Drag> {};

// A downward drag dives however short, slow or late-lifted it is, wherever it ends, and steers nowhere on its way; a
// hold steers, even one that creeps, and so does a sideways drag. What a hold has steered stays steered when the finger
// then dives.
TEST_P(Drags, DownwardOnesDiveAndHoldsSteer) {
  const Drag& drag = GetParam();
  GameDriverOptions options = CatchTrial().Options();
  options.screen = drag.screen;
  GameDriver game(options);
  ASSERT_TRUE(StartAttempt(game));
  game.Tap(kClawButton);
  // The button comes back only some time into the drop, so the force and position read next belong
  // to a claw that is already sinking and can be caught.
  ASSERT_TRUE(game.RunUntil([&] { return game.CanTap(kClawButton); }));
  const float sinking = Claw().holderRB->constantForce.y;
  const float startX = ClawPosition().x;

  // Starting a whole way back makes the drag end exactly on the node: with a way of (0, -120) the
  // finger comes down 120 above the button.
  const Vec2 from = drag.endsOn ? *Reach::Of(drag.endsOn).position - drag.way : Screen::size * drag.from;
  game.Press(from);
  game.Run(drag.holdFirst);
  const TimeSpan setOff = game.clock.SinceStartup();
  // Follows the game clock rather than counting frames, so the loop ends only because moving the
  // finger lets time pass. The first pass puts the finger at the start, and the cap at 1 makes the
  // last pass land exactly on the end. For a drag of 0.2 seconds, 0.05 seconds in gives a quarter
  // of the way.
  for (float part = 0; part < 1;) {
    part = std::min(1.F, static_cast<float>(ToSeconds(game.clock.SinceStartup() - setOff)) / drag.seconds);
    game.MoveFinger(glm::mix(from, from + drag.way, part));
  }
  game.Run(drag.restBeforeLifting);
  game.Release();
  // No drag may count as a catch, not even the one that is let go on the catch button.
  EXPECT_EQ(Claw().clawState, ClawState::Dropping);
  // A dash takes 200 off the force, so 100 splits dive from no dive with room on both sides. This
  // has to come before the settling run, during which the dash may fade.
  EXPECT_EQ(Claw().holderRB->constantForce.y < sinking - 100, drag.dives);
  game.Run(drag.settle);
  const float steered = ClawPosition().x - startX;
  if (drag.steers == 0) {
    EXPECT_NEAR(steered, 0, 0.05F);
  } else {
    // The sign of `steers` turns the expected direction positive: with -1, a move of -0.7 counts
    // as 0.7.
    EXPECT_GT(steered * static_cast<float>(drag.steers), drag.steersAtLeast);
  }
}

// A hold steers towards the half of the screen it rests on: 0.25 goes left, 0.75 goes right. Dives
// that begin at 0.3 or 0.75 would therefore show it if their press were taken for a hold.
INSTANTIATE_TEST_SUITE_P(
    Claw, Drags,
    testing::Values(Drag{.name = "Flick", .from = {0.5F, 0.5F}, .way = {0, -60}, .seconds = 0.1F, .dives = true},
                    Drag{.name = "Unhurried", .from = {0.3F, 0.5F}, .way = {0, -60}, .seconds = 0.4F, .dives = true},
                    Drag{.name = "Slanting", .from = {0.75F, 0.6F}, .way = {30, -80}, .dives = true},
                    Drag{.name = "PausedBeforeLifting",
                         .from = {0.3F, 0.5F},
                         .way = {0, -90},
                         .seconds = 0.3F,
                         .restBeforeLifting = 0.25F,
                         .dives = true},
                    Drag{.name = "OntoTheCatchButton", .endsOn = kClawButton, .way = {0, -120}, .dives = true},
                    Drag{.name = "OnASmallScreen",
                         .from = {0.3F, 0.5F},
                         .way = {0, -60},
                         .seconds = 0.3F,
                         .dives = true,
                         .screen = {360, 800}},
                    Drag{.name = "Sideways", .from = {0.6F, 0.5F}, .way = {120, -30}, .steers = 1},
                    Drag{.name = "Hold", .from = {0.25F, 0.5F}, .restBeforeLifting = 0.8F, .steers = -1},
                    Drag{.name = "CreepingHold", .from = {0.75F, 0.5F}, .way = {0, -30}, .seconds = 1.2F, .steers = 1},
                    Drag{.name = "HoldThenDive",
                         .from = {0.25F, 0.5F},
                         .way = {0, -80},
                         .holdFirst = 0.8F,
                         .dives = true,
                         .steers = -1,
                         .steersAtLeast = 0.6F,
                         .settle = 0.8F}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Claw, GesturesAloneDropAndGrab) {
  GameDriverOptions options = CatchTrial().Options();
  // Part of the options, so it has to be set before the driver is built from them.
  options.local->clawControlSetting = 1;
  GameDriver game(options);
  ASSERT_TRUE(StartAttempt(game));
  SwipeStage(game, false);
  EXPECT_EQ(Claw().clawState, ClawState::Dropping);
  // With buttons in use the catch button would be back after this second, so its absence here
  // comes from the setting and not from the drop.
  game.Run(1);
  EXPECT_FALSE(game.IsShowing(kClawButton) || game.IsShowing("Left Button"));
  SwipeStage(game, true);
  EXPECT_EQ(Claw().clawState, ClawState::Grabbing);
}

TEST(Claw, OnlyTheGripsHoldAMonsterAndAHighEscapeIsTeasedInSlowMotion) {
  GameDriver game(CatchTrial::Alone(kMeekMonster, 1));
  ASSERT_TRUE(BootIntoGarden(game));
  SoundSpy sounds;
  EXPECT_EQ(AttemptWith(game, 0.8F, [] { Claw().Release(); }), GardenGameState::Failed);
  EXPECT_THAT(sounds.Take(), testing::IsSupersetOf({"slowmo", "laugh_crazy", "failed_tease"}));
  // The scale is static, so a value left below 1 would slow down whatever runs next.
  EXPECT_EQ(Time::scale, 1);
}

TEST(Claw, LeavingInTheMiddleOfALiftEndsTheSlowMotion) {
  GameDriver game(CatchTrial::Alone(kMeekMonster, 1));
  ASSERT_TRUE(StartAttempt(game));
  // Holding the left quarter steers the claw left, and the drop starts only once it is past -1.7.
  game.Press(Screen::size * Vec2(0.25F, 0.5F));
  ASSERT_TRUE(game.RunUntil([] { return ClawPosition().x < -1.7; }));
  game.Release();
  game.Tap(kClawButton);
  // Leaving earlier would prove nothing, since the scale would still be at its normal value.
  ASSERT_TRUE(game.RunUntil([] { return Time::scale < 0.9; }));
  ASSERT_TRUE(game.GoTo(SceneID::HomeScene));
  EXPECT_EQ(Time::scale, 1);
  EXPECT_EQ(Time::fixedDelta, Time::kDefaultFixedDelta);
}

TEST(Claw, ASecondMonsterMayBeTheLastToLeave) {
  GameDriver game(CatchTrial{.monsters = {0, 1, -1, -1, -1, -1}}.Options());
  ASSERT_TRUE(StartAttempt(game));
  const auto put = [&game](int slot, Vec2 at) {
    // A kinematic body is not moved by gravity or contacts, so the monster stays where it is put.
    MonsterIn(slot).rb->type = BodyType::Kinematic;
    MonsterIn(slot).GetNode().position = at;
    game.Run(0.1F);
  };
  for (const int slot : {0, 1}) put(slot, ClawPosition() - Vec2(0, 1.3F));
  ASSERT_EQ(Monster::totalColliderEnteringClawTrigger, 2);
  // Slot 0 leaves first and slot 1, the second to enter, leaves last. The claw must not go on
  // pointing at either.
  for (const int slot : {0, 1}) put(slot, Ravine::spawnSpots.at(slot));
  EXPECT_EQ(Claw().monsterGrabbed, nullptr);
}

TEST(Obstacles, ASpiritCalmsTheMonstersAndAFireflyBlowsTheClawAway) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(StartAttempt(game));
  for (int spirit = 0; spirit < 2; ++spirit) {
    Templates::Instantiate("energy_spirit").position = ClawPosition();
    game.Run(1.5F);
  }
  // Still calm 1.5 seconds after the second spirit appeared, and no longer calm at 2.2.
  EXPECT_TRUE(Claw().isCalmingActive);
  game.Run(0.7F);
  EXPECT_FALSE(Claw().isCalmingActive);
  EXPECT_EQ(Scenes::Find("energy_spirit"), nullptr);

  game.Tap(kClawButton);
  // Placed to the right of the claw, so the blast has to push it to negative x.
  Templates::Instantiate("firefly").position = ClawPosition() + Vec2(0.8F, 0);
  game.Run(1.2F);
  EXPECT_LT(ClawPosition().x, -0.3);
  EXPECT_EQ(Explosive::TotalInstances, 0);
}

TEST(Obstacles, FirefliesKeepComingUpToTheirLimitUntilTheyAreRemoved) {
  GameDriverOptions options = CatchTrial{.hasFireflies = true}.Options();
  options.player->playerLevel = 6;
  GameDriver game(options);
  ASSERT_TRUE(BootIntoGarden(game));
  ASSERT_TRUE(game.RunUntil([] { return Explosive::TotalInstances == 3; }));
  // Expected to time out: the full wait passes without a fourth firefly. The same holds for the
  // last check, where not even one may appear.
  EXPECT_FALSE(game.RunUntil([] { return Explosive::TotalInstances > 3; }, 12));
  LocalSaveManager::localData.hideFirefliesCount = 3;
  Garden().OnRemoveFirefliesAction();
  game.Step();
  EXPECT_FALSE(game.RunUntil([] { return Explosive::TotalInstances > 0; }, 11));
}

TEST(Obstacles, ASpiritThatFindsNoFreePlaceIsLeftOut) {
  GameDriver game(CatchTrial{.runeStoneLevel = 15}.Options());
  ASSERT_TRUE(BootIntoGarden(game));
  // Rock from the top of the first stage to the bottom of the last.
  Node& rock = Node::Create("Rock Everywhere");
  rock.layer = Layers::kOverhang;
  // Centred at -12.75 with a height of 30, the box spans y from 2.25 down to -27.75.
  rock.Add<Collider>(Shape::Box({8, 30}, {0, -12.75F})).isTrigger = true;
  Garden().obstaclesGenerator->GenerateEnergies();
  game.Step();
  // Shows that at least one spirit was meant to appear. Without this, finding none below could
  // just mean that none was asked for.
  ASSERT_THAT(game.log.Text(), testing::ContainsRegex("SPIRITS AMOUNT: [1-9]"));
  game.Run(10);
  EXPECT_EQ(Scenes::Find("energy_spirit"), nullptr);
}

TEST(Monsters, TheCloudTeleportsFromABadAimAndNeverIntoRock) {
  GameDriver game(CatchTrial::Alone(19, 1));
  ASSERT_TRUE(StartAttempt(game));
  MonsterIn(1).GetNode().position = {1.1F, 1.5F};
  game.Tap(kClawButton);
  // The cloud is squashed to zero height while it is away, so its old position is read at that
  // moment and compared once it has height again.
  ASSERT_TRUE(game.RunUntil([] { return MonsterIn(1).GetNode().scale.y == 0; }, 4));
  const Vec2 from = MonsterIn(1).rb->Position();
  ASSERT_TRUE(game.RunUntil([] { return MonsterIn(1).GetNode().scale.y > 0; }, 2));
  EXPECT_GT(glm::distance(MonsterIn(1).rb->Position(), from), 0.5);
  EXPECT_FALSE(IsAnythingInsideRock());
}

TEST(Monsters, IdleOnesKeepToTheirLedgesAndTellTheirPower) {
  GameDriver game(CatchTrial{.monsters = {1, 12, 18, 14, 8, 16}}.Options());
  ASSERT_TRUE(BootIntoGarden(game));
  SoundSpy sounds;
  game.Run(25);
  for (int slot = 0; slot < Constants::TOTAL_MONSTERS_IN_GARDEN; ++slot) {
    EXPECT_NEAR(MonsterIn(slot).rb->Position().y, Ravine::spawnSpots.at(slot).y, 1.5) << slot;
  }
  EXPECT_THAT(sounds.Take(), Not(Contains("dash"))) << "Dashy is out of view";

  game.Press("mon_1");
  // The text is up only while the finger is down, and needs a frame to appear.
  game.Step();
  EXPECT_TRUE(game.IsTextShowing("Power: 1 - 5.5"));
  game.Release();
  EXPECT_FALSE(game.IsTextShowing("Power:"));
}

TEST(ClawGallery, ChoosingAClawAndLiftingWithIt) {
  GameDriver game(CatchTrial{.monsters = {2, 13, 18, 6, 14, 16}, .hasFireflies = true, .runeStoneLevel = 15}.Options());
  ASSERT_TRUE(BootIntoGarden(game));
  EXPECT_FALSE(game.IsShowing("Master Claw Panel"));
  game.Tap("Normal Claw Panel");
  game.Run(0.7F);
  game.Tap("Master Claw Panel");
  game.Run(0.5F);
  EXPECT_EQ(LocalSaveManager::localData.lastClawUsed, 3);
  game.Screenshot("claw_boosters");
  game.Tap("Booster Slide Button");
  game.Run(0.7F);
  EXPECT_TRUE(game.IsShowing("Master Claw Panel") && !game.IsShowing("Normal Claw Panel"));

  // Each entry is a screenshot still to be taken and the moment it is due. Taking one removes its
  // entry, so an empty map at the end means that all three moments came up.
  std::map<std::string, std::function<bool()>> due{
      {"claw_sinking", [] { return ClawPosition().y < -1; }},
      {"claw_grabbing", [] { return Claw().clawState == ClawState::Grabbing; }},
      {"claw_struggle", [] { return Garden().struggleInfo->struggleInfoGO->scale.x > 1; }},
  };
  ClawBot bot(game);
  // Has to be set before the attempt starts. At most one shot is taken per move, so a second one
  // due at the same time waits for the next. The controller is checked first because the
  // conditions dereference it.
  bot.onMove = [&] {
    const auto shot =
        std::ranges::find_if(due, [](const auto& one) { return Garden().clawController && one.second(); });
    if (shot != due.end()) game.Screenshot(due.extract(shot).key());
  };
  bot.Attempt(2);
  EXPECT_EQ(Claw().GetNode().name, "claw_master");
  EXPECT_TRUE(due.empty());
}

}  // namespace
}  // namespace yumblet
