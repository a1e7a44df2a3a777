/*
 * Plays the garden into its notable states and takes a named screenshot of each, so the checks
 * mostly prove that a state was reached before its picture is taken. Tests prepare the player or
 * device, enter a garden, then drive it by taps, swipes and fixed stretches of game time that end
 * in a shot. Parameterised suites repeat this at several screen sizes and put the size's name in
 * the picture's name. One suite goes further and compares the screen rectangles of monsters and
 * steering buttons.
 */
#include <functional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/placement.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/screen.h"
#include "game/economy/items_manager.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/windows/w_monster_caught.h"
#include "game/monsters/monster.h"
#include "game/tutorial/tutorial_manager.h"
#include "garden_fixture.h"
#include "support/engine/sight.h"
#include "support/game/claw_bot.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// The name serves both as the test case's suffix, through kCaseName, and as part of the picture's
// name. It must therefore be unique within a suite and hold only characters that GoogleTest
// accepts in a test name.
struct ScreenShape {
  const char* name;
  Vec2 size;
};

class GardenGallery : public GardenTest {
 protected:
  // Time runs first and the picture is taken after it, so delays add up over successive calls:
  // shots with 0.8 and then 1.6 show the moments 0.8 and 2.4 seconds from the start.
  void Shoot(std::string_view name, float after = 0) {
    game->Run(after);
    game->Screenshot(fmt::format("garden_{}", name));
  }
};

class GardenShapesGallery : public GardenGallery, public testing::WithParamInterface<ScreenShape> {};

TEST_P(GardenShapesGallery, OwnAndVisited) {
  // The size's name goes into the file name, as otherwise the five shapes would ask for the same
  // picture name.
  const auto shoot = [&](std::string_view name) { Shoot(fmt::format("{}_{}", name, GetParam().name), 0.8F); };
  ASSERT_TRUE(Enter({.screen = GetParam().size}));
  shoot("own");
  ASSERT_TRUE(game->Tap("Upgrades Button BG"));
  shoot("machines");
  ASSERT_TRUE(game->Tap("Close Button"));
  game->Run(0.5F);
  ASSERT_TRUE(Visit(kNeighbour));
  shoot("visit");
  ASSERT_TRUE(game->Tap("Claw Trigger Button"));
  // Three seconds after the trigger is tapped the claw hovers and the steering buttons take taps,
  // which the last check confirms for this shape.
  game->Run(3);
  shoot("hover");
  EXPECT_TRUE(game->CanTap("Left Button") && game->CanTap("Right Button"));
}

INSTANTIATE_TEST_SUITE_P(Screens, GardenShapesGallery,
                         testing::Values(ScreenShape{"phone", {720, 1280}}, ScreenShape{"narrow", {720, 1560}},
                                         ScreenShape{"wide", {960, 1280}}, ScreenShape{"small", {360, 800}},
                                         ScreenShape{"desktop", {1920, 1080}}),
                         kCaseName);

// Where the pictures under a monster lie on the screen.
Rect PicturesOf(const Node& node) {
  // Empty until the first visible picture is found. Starting from a default Rect instead would
  // draw that rectangle into the union and falsify the bounds.
  std::optional<Rect> all;
  // The search is called on a non-const node, hence the cast; the loop itself only reads.
  for (const SpriteRenderer* picture : const_cast<Node&>(node).GetAllInChildren<SpriteRenderer>()) {
    // Pictures that are switched off or fully transparent are not seen, so they must not widen the
    // result.
    if (!picture->IsRunning() || picture->color.a <= 0) continue;
    const Rect bounds = Camera::Main()->WorldToScreenTransform().Bounds(picture->Bounds());
    all = all ? all->Union(bounds) : bounds;
  }
  // A monster with no visible picture yields a default Rect rather than a failure.
  return all.value_or(Rect{});
}

// Where the solid shape of a monster, which its picture's outline gives, lies on the screen.
Rect BodyOf(const Node& node) {
  std::optional<Rect> all;
  for (const Collider* shape : const_cast<Node&>(node).GetAllInChildren<Collider>()) {
    // Triggers mark zones, not solid shape, and would make the body seem larger than it is.
    if (shape->isTrigger || !shape->IsRunning()) continue;
    const Rect bounds = Camera::Main()->WorldToScreenTransform().Bounds(shape->Bounds());
    all = all ? all->Union(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

class HoverView : public GardenGallery, public testing::WithParamInterface<ScreenShape> {};

// While the claw hovers the player aims at the monsters: the steering buttons stand clear of them all, and the
// screen's foot cuts none of them.
TEST_P(HoverView, TheSteeringButtonsHideNoMonster) {
  ASSERT_TRUE(Enter({.screen = GetParam().size}));
  ASSERT_TRUE(game->Tap("Claw Trigger Button"));
  // The buttons have to be in place before they are measured; the next check fails the test if the
  // hover has not been reached.
  game->Run(3);
  ASSERT_TRUE(game->CanTap("Left Button") && game->CanTap("Right Button"));
  Shoot(fmt::format("hover_own_{}", GetParam().name));
  for (const char* const name : {"Left Button", "Right Button"}) {
    const Node& button = *Scenes::Find(name);
    // The rectangle drawn on the screen is used, so both sides of the comparison below are in
    // screen coordinates.
    const Rect drawn = ScreenTransformOf(button).Bounds(button.LocalRect());
    for (const Monster* monster : Scenes::FindAllOfType<Monster>()) {
      // Compared with the solid body, not the picture's rectangle, because a rectangle around a
      // picture also covers its empty corners.
      EXPECT_FALSE(drawn.Overlaps(BodyOf(monster->GetNode()))) << name << " over " << monster->GetNode().name;
    }
  }
  for (const Monster* monster : Scenes::FindAllOfType<Monster>()) {
    const Rect seen = PicturesOf(monster->GetNode());
    // The screen's foot is y = 0. A monster from -40 to 60 straddles it and fails, while one from
    // -90 to -10 lies wholly below the view and passes, since it is out of sight rather than cut.
    EXPECT_FALSE(seen.min.y < 0 && seen.max.y > 0) << monster->GetNode().name << " is cut by the screen's foot";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HoverView,
                         testing::Values(ScreenShape{"phone", {720, 1280}}, ScreenShape{"small", {360, 800}},
                                         ScreenShape{"desktop", {1920, 1080}}),
                         kCaseName);

TEST_F(GardenGallery, StagesAndMachines) {
  // Level 20 is what the third machine asks for; below it the window shows a lock instead of an
  // upgrade.
  before.playerLevel = 20;
  before.activePowder = 3;
  before.activePowderCount = 2;
  ASSERT_TRUE(Enter());
  // Level 0 is an unbuilt machine. From level 1 the look is (level - 1) / 5, so 1, 6 and 11 are
  // the first levels of looks 0, 1 and 2, and the four values cover the whole range of
  // appearances.
  for (const int level : {0, 1, 6, 11}) {
    // The game is already running, so the live player is changed and not `before`, which was
    // copied on entering. Loading the scene again then shows the new levels.
    player.machinesLevel.assign(3, level);
    ASSERT_TRUE(game->GoTo(SceneID::GardenScene));
    // The window pictures each machine in the look that it has in the garden.
    ASSERT_TRUE(game->Tap("Upgrades Button BG") && AwaitWindow(*game, "WMachines"));
    Shoot(fmt::format("machines_window_level_{}", level), 0.8F);
    // The third machine stands at the end of the list, so scrolling to its button shows the
    // window's lower part.
    ASSERT_TRUE(game->ScrollTo("Machine 3/Upgrade Button"));
    Shoot(fmt::format("machines_window_end_level_{}", level), 0.5F);
    ASSERT_TRUE(game->Tap("Close Button"));
    game->Run(0.5F);
    for (int stage = 0; stage <= 3; ++stage) {
      // The first swipe goes up and the next three go deeper, which brings stages 0, 1, 2 and 3
      // into view in turn.
      SwipeStage(*game, /*deeper=*/stage > 0);
      Shoot(fmt::format("stage_{}_machine_level_{}", stage, level));
    }
  }
}

TEST_F(GardenGallery, AMachineIdlesAndChangesItsLook) {
  // Level 5 is the last of look 0, since (5 - 1) / 5 = 0, and level 6 is the first of look 1. One
  // upgrade is thus enough to show a change of look.
  before.machinesLevel[0] = 5;
  // Enough runes of each kind that the upgrade button upgrades at once instead of offering the
  // missing runes for sale.
  before.shards.assign(5, 100);
  ASSERT_TRUE(Enter());
  SwipeStage(*game, /*deeper=*/false);
  Shoot("machine_idle_left", 0.8F);
  Shoot("machine_idle_right", 1.6F);
  ASSERT_TRUE(game->Tap("Upgrades Button BG") && AwaitWindow(*game, "WMachines") && game->Tap("Upgrade Button"));
  // The three delays add up to 0.7, 1.2 and 1.6 seconds after the tap, one moment in each phase of
  // the change.
  Shoot("machine_change_gathering", 0.7F);
  Shoot("machine_change_new_look", 0.5F);
  Shoot("machine_change_settling", 0.4F);
  // The machines window comes back by itself when the show is over, and has to be closed for a
  // free view of the machine.
  ASSERT_TRUE(AwaitWindow(*game, "WMachines") && game->Tap("Close Button"));
  Shoot("machine_new_look_idle", 1);
}

// Each machine twice in its idle, a moment apart, faint as it stands behind the play, then the orb's change into its
// last look: a totem that sways and lights its eyes, a rune stone whose rune glows and an orb whose sparks circle it.
TEST_P(GardenShapesGallery, TheMachinesMove) {
  const auto shoot = [&](std::string_view name, float after) {
    Shoot(fmt::format("{}_{}", name, GetParam().name), after);
  };
  before.playerLevel = 20;
  // With the totem unbuilt, its lesson would start.
  before.machinesLevel = {1, 8, 10};
  // Covers the orb's price, so that the tap below leads straight to the show.
  before.shards.assign(5, 1000);
  ASSERT_TRUE(Enter({.screen = GetParam().size}));
  SwipeStage(*game, /*deeper=*/false);
  // Stage 1 is left out because it is only passed through on the way to the machines at 0, 2 and
  // 3.
  for (const int view : {0, 2, 3}) {
    shoot(fmt::format("machine_at_{}_idle_a", view), 0.8F);
    shoot(fmt::format("machine_at_{}_idle_b", view), 1.2F);
    // Swipes on to the next view: from 0 the steps 0 and 1 give two swipes to stage 2, from 2 the
    // limit of 3 leaves one swipe, and from 3 there is none.
    for (int step = view; step < std::min(view + 2, 3); ++step) SwipeStage(*game, /*deeper=*/true);
  }
  // The orb goes from level 10 to 11, that is from look (10 - 1) / 5 = 1 to look (11 - 1) / 5 = 2,
  // the last one.
  ASSERT_TRUE(game->WaitUntilAtRest() && game->Tap("Upgrades Button BG") && AwaitWindow(*game, "WMachines") &&
              game->ScrollTo("Machine 3/Upgrade Button") && game->Tap("Machine 3/Upgrade Button"));
  shoot("machine_orb_gathering", 0.7F);
  shoot("machine_orb_new_look", 0.5F);
  shoot("machine_orb_settling", 0.4F);
  ASSERT_TRUE(AwaitWindow(*game, "WMachines") && game->Tap("Close Button"));
  shoot("machine_orb_idle", 1);
}

TEST_F(GardenGallery, DeliveryAndLocks) {
  ASSERT_TRUE(Enter());
  SwipeStage(*game, /*deeper=*/true);
  Shoot("locked");
  ASSERT_TRUE(game->Tap("Respawn Button"));
  Shoot("respawn", 1.5F);
  ASSERT_TRUE(game->Tap("Yes Btn"));
  // Taken while the respawn is under way; the wait that follows lets it finish before the visit
  // begins.
  Shoot("delivery", 1.9F);
  ASSERT_TRUE(AwaitGarden(*game));
  // The owner's data is built for a time three days before the game's start, which makes this the
  // garden of an inactive neighbour.
  ASSERT_TRUE(Visit(kNeighbour, VeteranPlayer(EngineDriverOptions().start - std::chrono::days(3))));
  Shoot("inactive", 0.5F);

  // Both values are set while the neighbour's garden is still open, so that the own garden finds
  // them when it loads after the Back button.
  player.playerLevel = 10;
  local.justUnlockedStage = true;
  ASSERT_TRUE(game->Tap("Back Button") && game->WaitForScene(SceneID::GardenScene));
  Shoot("reveal", 0.6F);
}

TEST_F(GardenGallery, Upgrading) {
  before.playerLevel = 20;
  // Machine 1 can be upgraded but lacks runes, machine 2 is at the top level of 15, and machine 3
  // is at a low level, so the list shows different kinds of entry.
  before.machinesLevel = {5, 15, 2};
  before.shards = {1200, 37, 30, 40, 9};
  before.activePowderCount = 1;
  ASSERT_TRUE(Enter() && game->Tap("Upgrades Button BG") && AwaitWindow(*game, "WMachines") &&
              game->Tap("Upgrade Button"));
  Shoot("missing_runes", 1);
  // Buying fills up the runes but does not upgrade. The machines window returns, and the upgrade
  // needs another tap, which follows after the picture of the list's end.
  ASSERT_TRUE(game->Tap("Buy Button") && AwaitWindow(*game, "WMachines") && game->ScrollTo("Machine 3/Upgrade Button"));
  Shoot("machines_end", 2);
  ASSERT_TRUE(game->ScrollTo("Machine 1/Upgrade Button") && game->Tap("Machine 1/Upgrade Button"));
  Shoot("upgrade_begins", 1.4F);
  Shoot("upgrade_done", 1.3F);
}

TEST_F(GardenGallery, Attempt) {
  device.lastClawUsed = 3;
  device.hideFirefliesCount = 1;
  ASSERT_TRUE(Enter());
  ClawBot bot(*game);
  // The init-captures live in the callback and keep their values from call to call, which is why
  // it is mutable. Starting from Idle means that no picture is taken of the idle claw.
  bot.onMove = [&, shown = ClawState::Idle, frames = 0]() mutable {
    const Ref<ClawController> claw = Garden().clawController;
    // The order of the tests matters: calls are counted only while the claw is in a state not yet
    // pictured. The first 69 such calls return and the 70th takes the picture, well into the
    // movement. A state left sooner passes its count on to the next one.
    if (!claw || claw->clawState == shown || ++frames < 70) return;
    frames = 0;
    shown = claw->clawState;
    // States other than dropping and grabbing count as the lift.
    Shoot(shown == ClawState::Dropping ? "drop" : shown == ClawState::Grabbing ? "grab" : "lift");
  };
  ASSERT_EQ(bot.Attempt(0), GardenGameState::Succeed);
  Shoot("caught", 1);
  Shoot("container", 1.6F);
  ASSERT_TRUE(AwaitWindow(*game, "WMonsterCaught"));
  Shoot("caught_window", 2.5F);
  // Opened directly with its own data, so this form of the window needs no further play to reach
  // it.
  Core::Instance().windowManager->ShowWindow("WMonsterCaught", WMonsterCaughtData{MonsterID::Mon4, true, true});
  Shoot("claimed_window", 1.5F);
}

TEST_F(GardenGallery, NoClawAndNoBattery) {
  // The device remembers claw 3 while the stock of master claws is empty; this picture needs both.
  device.lastClawUsed = 3;
  before.masterClaws = 0;
  ASSERT_TRUE(Enter() && game->Tap("Claw Trigger Button"));
  Shoot("out_of_claws", 0.6F);

  player.catchTokens = player.prizeTokens = 0;
  // A cooldown that starts at the present server time has its whole length still to run, so no
  // refill interferes.
  player.cooldowns.at(1).startDate = Core::Instance().timeManager->serverTime;
  // The fields above were written past the manager, so it has to be told that values changed.
  Core::Instance().itemsManager->OnValueUpdated();
  game->Run(3);
  ASSERT_TRUE(game->Tap("Claw Trigger Button") && AwaitWindow(*game, "WConfirmation"));
  EXPECT_EQ(game->TextOf("Yes Btn"), "Shop");
  Shoot("no_battery", 0.6F);
}

TEST_F(GardenGallery, FailureAndOffers) {
  ASSERT_TRUE(Enter());
  // Set after entering, on the running game. The failure to come raises the count from 2 to 3, a
  // multiple at which the offer to remove the fireflies is due.
  GardenSceneController::sessionConsecutiveFailCount = 2;
  ASSERT_TRUE(game->Tap("Claw Trigger Button"));
  game->Run(3);
  ASSERT_TRUE(game->Tap("Claw Trigger Button"));
  ASSERT_TRUE(game->RunUntil([&] { return game->IsShowing("Countdown/Text"); }, 60));
  Shoot("countdown", 0.4F);
  // Any window will do as the sign that the attempt is over, with a limit of 60 seconds.
  ASSERT_TRUE(game->RunUntil([&] { return IsAnyWindowOpen(); }, 60));
  Shoot("failed", 1);
  ASSERT_TRUE(FinishAttempt(*game) && AwaitWindow(*game, "WConfirmation"));
  Shoot("fireflies_offer");
}

TEST_F(GardenGallery, RespawnLesson) {
  // Three catches and nothing after them: no respawn yet, and so no prizes set either.
  MarkCaught(3);
  before.cooldowns.clear();
  std::ranges::fill(before.prizeMachinePrizes, "");
  ASSERT_TRUE(Enter());
  for (const int step : {4, 5}) {
    // Follows the lesson up to the given step and stops there, leaving that step on the screen for
    // the picture.
    ASSERT_TRUE(FollowTutorial(*game, "respawn_monsters", {}, step));
    Shoot(fmt::format("respawn_lesson_{}", step), 1.5F);
  }
}

class LessonGallery : public GardenGallery, public testing::WithParamInterface<ScreenShape> {};

// Every step of the first lesson, steering as told between them.
TEST_P(LessonGallery, FirstLesson) {
  // The driver is built without `before` and `device`, because the first lesson needs a new player
  // and Enter would bring in the veteran.
  game.emplace(GameDriverOptions{.screen = GetParam().size});
  ASSERT_TRUE(game->Boot() && AwaitGarden(*game) && FollowTutorial(*game, "intro", {}, 0));
  Shoot(fmt::format("intro_{}", GetParam().name), 1.5F);
  ASSERT_TRUE(FollowTutorial(*game, "intro"));
  LessonSteering steering(*game);
  for (int step = 0; step < 6; ++step) {
    // Passed by reference so that the same steering object serves all six steps; a plain argument
    // could be copied and lose its state.
    ASSERT_TRUE(FollowTutorial(*game, "drone_control", std::ref(steering), step));
    steering.Lift();
    // Steps count from 0 but pictures from 1, so step 0 on the phone becomes "lesson_1_phone".
    Shoot(fmt::format("lesson_{}_{}", step + 1, GetParam().name), 1.5F);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonGallery,
                         testing::Values(ScreenShape{"phone", {720, 1280}}, ScreenShape{"small", {360, 800}}),
                         kCaseName);

// Fireflies wander the whole view, and pass behind the balances and the guide's words.
void FireflyUnder(std::string_view name) {
  const std::vector<Node*> nodes = NodesNamed(name);
  // An ASSERT needs a function that returns void, and it leaves this helper only, not the calling
  // test.
  ASSERT_FALSE(nodes.empty()) << name;
  // The middle of the part that can be seen, in screen coordinates, which the camera turns into
  // the place in the world that lies under it.
  const Vec2 middle = Placement::Of(*nodes.front()).VisibleRect().Center();
  Templates::Instantiate("firefly").position = Camera::Main()->ScreenToWorld(middle);
}

TEST_F(GardenGallery, AFireflyPassesBehindTheBalances) {
  ASSERT_TRUE(Enter());
  FireflyUnder("Experience Panel");
  // A very short run: enough to draw the new firefly, too short for it to wander off.
  Shoot("firefly_behind_the_level", 0.05F);
}

TEST_F(GardenGallery, AFireflyPassesBehindTheGuide) {
  // Default options and no veteran, so that the introduction with the guide's bubble plays.
  game.emplace();
  ASSERT_TRUE(game->Boot() && AwaitGarden(*game) && FollowTutorial(*game, "intro", {}, 0));
  // Gives the bubble time to appear, since the firefly is placed by where its text is visible.
  game->Run(1.5F);
  FireflyUnder("Tutorial Bubble Text");
  Shoot("firefly_behind_the_guide", 0.05F);
}

}  // namespace
}  // namespace yumblet
