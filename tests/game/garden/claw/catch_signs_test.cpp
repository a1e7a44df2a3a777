// How the claw tells which monsters it holds, and how the catch shows what happened to the player.

#include <gmock/gmock.h>

#include <bitset>

#include "engine/canvas/placement.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/struggle_info.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/scene/garden_banner.h"
#include "game/monsters/monster.h"
#include "game/ui/dialogs/w_info.h"
#include "game/ui/widgets/panel_controller.h"
#include "game/ui/window_manager.h"
#include "support/engine/sound_spy.h"
#include "support/game/catch_trial.h"
#include "support/game/claw_bot.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

using testing::Contains;
using testing::Not;

// Its struggles are too weak to matter.
constexpr int kMeekMonster = 5;

ClawController& Claw() { return *Garden().clawController; }
Monster& MonsterIn(int slot) { return *Garden().monstersGOs.at(slot)->Get<Monster>(); }

// Two of the claw's parts that a monster may overlap: the grab area between the grips, and a grip.
Collider& ClawPart(int part) {
  for (Collider* collider : Claw().GetNode().GetAllInChildren<Collider>()) {
    if (collider->isTrigger == (part == 0)) return *collider;
  }
  throw std::logic_error("The claw has no such part");
}

// One overlap beginning or ending, as physics reports it to the monster.
struct Touch {
  int monster;
  int part;
  bool begins;
  // Which monsters are in the claw afterwards, one bit each, and which one it names as grabbed (-1 for none).
  std::bitset<2> inside;
  int grabbed;
};

void Deliver(int slot, int part, bool begins) {
  ContactListener& monster = MonsterIn(slot);
  if (begins) {
    monster.OnTriggerEnter(ClawPart(part));
  } else {
    monster.OnTriggerExit(ClawPart(part));
  }
}

// The failure notice's message.
std::string FailureNotice() {
  const WInfo* const notice = Core::Instance().windowManager->GetWindowController<WInfo>();
  return notice ? notice->txtMessage->text : "";
}

void ExpectHeld(const Touch& touch, size_t step) {
  std::bitset<2> held;
  for (const Ref<Monster>& monster : Claw().MonstersInClaw()) held.set(monster == &MonsterIn(0) ? 0 : 1);
  EXPECT_EQ(held, touch.inside) << "after step " << step;
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(MonsterIn(slot).isInsideClawDrone, touch.inside[slot]) << "monster " << slot << " after step " << step;
    EXPECT_EQ(MonsterIn(slot).state == MonsterState::Idle, !touch.inside[slot]) << slot << " after step " << step;
  }
  const Monster* const grabbed = touch.grabbed < 0 ? nullptr : &MonsterIn(touch.grabbed);
  EXPECT_EQ(Claw().monsterGrabbed.Get(), grabbed) << "after step " << step;
}

struct Order {
  const char* name;
  std::vector<Touch> touches;
};

class EveryOrder : public testing::TestWithParam<Order> {};

TEST_P(EveryOrder, OfEnteringAndLeavingEndsRight) {
  GameDriver game(CatchTrial{.monsters = {kMeekMonster, 0, -1, -1, -1, -1}}.Options());
  ASSERT_TRUE(StartAttempt(game));
  for (size_t step = 0; step < GetParam().touches.size(); ++step) {
    const Touch& touch = GetParam().touches[step];
    Deliver(touch.monster, touch.part, touch.begins);
    game.Step();
    ExpectHeld(GetParam().touches[step], step);
  }
  EXPECT_EQ(Monster::totalColliderEnteringClawTrigger, 0);
}

// Monsters 0 and 1, parts 0 and 1: {monster, part, begins, then inside, then grabbed}.
INSTANTIATE_TEST_SUITE_P(
    Claw, EveryOrder,
    testing::Values(
        Order{"FirstInFirstOut",
              {{0, 0, true, 0b01, 0}, {1, 0, true, 0b11, 1}, {0, 0, false, 0b10, 1}, {1, 0, false, 0b00, -1}}},
        Order{"FirstInLastOut",
              {{0, 0, true, 0b01, 0}, {1, 0, true, 0b11, 1}, {1, 0, false, 0b01, 0}, {0, 0, false, 0b00, -1}}},
        Order{"OneMonsterOnTwoParts",
              {{0, 0, true, 0b01, 0}, {0, 1, true, 0b01, 0}, {0, 0, false, 0b01, 0}, {0, 1, false, 0b00, -1}}},
        Order{"TheOtherBrushesPast",
              {{0, 0, true, 0b01, 0},
               {0, 1, true, 0b01, 0},
               {1, 1, true, 0b11, 1},
               {1, 1, false, 0b01, 0},
               {0, 1, false, 0b01, 0},
               {0, 0, false, 0b00, -1}}},
        Order{"InterleavedOnBothParts",
              {{0, 1, true, 0b01, 0},
               {1, 0, true, 0b11, 1},
               {0, 0, true, 0b11, 1},
               {1, 1, true, 0b11, 1},
               {0, 1, false, 0b11, 1},
               {1, 0, false, 0b11, 1},
               {1, 1, false, 0b01, 0},
               {0, 0, false, 0b00, -1}}},
        Order{"OutAndBackIn",
              {{1, 0, true, 0b10, 1},
               {1, 0, false, 0b00, -1},
               {0, 0, true, 0b01, 0},
               {1, 0, true, 0b11, 1},
               {0, 0, false, 0b10, 1},
               {1, 0, false, 0b00, -1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Claw, ALiftFailsOnlyOnceTheLastMonsterHasLeft) {
  GameDriver game(CatchTrial{.monsters = {kMeekMonster, 0, -1, -1, -1, -1}}.Options());
  ASSERT_TRUE(StartAttempt(game));
  game.Tap(kClawButton);
  game.Run(1.2F);
  ASSERT_TRUE(game.Tap(kClawButton));
  ASSERT_TRUE(game.RunUntil([] { return Claw().clawState == ClawState::Lifting; }, 3));
  Deliver(0, 0, true);
  Deliver(1, 0, true);
  Deliver(0, 0, false);
  game.Run(3);
  EXPECT_EQ(Garden().gameState, GardenGameState::Started) << "The claw still holds one";
  EXPECT_EQ(Time::scale, 1) << "Only a held monster slows the game";
  Deliver(1, 0, false);
  game.Run(2.2F);
  EXPECT_EQ(Garden().gameState, GardenGameState::Failed);
}

// The claw keeps its place over the monster that it holds on to: when the first one in leaves another between the
// grips, it is over that one that the claw must stay, and not over where the first one was.
TEST(Claw, KeepsItsPlaceOverTheMonsterThatItHoldsOnTo) {
  GameDriver game(CatchTrial{.monsters = {kMeekMonster, 0, -1, -1, -1, -1}}.Options());
  ASSERT_TRUE(StartAttempt(game));
  game.Tap(kClawButton);
  game.Run(0.8F);
  ASSERT_EQ(Claw().clawState, ClawState::Dropping);
  const float right = MonsterIn(0).rb->Position().x;
  const float left = MonsterIn(1).rb->Position().x;
  ASSERT_LT(left, 0);
  ASSERT_GT(right, 0);
  Deliver(1, 0, true);
  game.Step();
  Deliver(0, 0, true);
  game.Step();
  Deliver(1, 0, false);
  game.Step();
  ASSERT_EQ(Claw().monsterGrabbed.Get(), &MonsterIn(0));
  const float from = Claw().holderRB->Position().x;
  game.Run(0.5F);
  EXPECT_GT(Claw().holderRB->Position().x, from + 0.05F) << "Towards the monster on the right, at " << right;
}

TEST(Claw, TheContactIsSeenAndHeardAtOnce) {
  GameDriver game(CatchTrial{.monsters = {kMeekMonster, -1, -1, -1, -1, -1}}.Options());
  ASSERT_TRUE(StartAttempt(game));
  SoundSpy sounds;
  Deliver(0, 0, true);
  game.Step();
  EXPECT_THAT(sounds.Take(), Contains("claw_contact"));
  EXPECT_TRUE(game.IsShowing("contact_ring") && game.IsShowing("contact_glow"));
  game.Run(1.2F);
  EXPECT_FALSE(game.IsShowing("contact_ring") || game.IsShowing("contact_glow"));

  // As the claw rises, a struggle bumps the held monster out of the grips and back in: that tells nothing new.
  game.Tap(kClawButton);
  game.Run(1.2F);
  ASSERT_TRUE(game.Tap(kClawButton));
  ASSERT_TRUE(game.RunUntil([] { return Claw().clawState == ClawState::Lifting; }, 3));
  sounds.Take();
  Deliver(0, 0, false);
  Deliver(0, 0, true);
  game.Step();
  EXPECT_THAT(sounds.Take(), Not(Contains("claw_contact")));
  EXPECT_FALSE(game.IsShowing("contact_ring"));
}

// A bump that knocks the held monster out of the rising claw and straight back in is no slip; one that stays out is,
// and when it falls back in after that, the player must see that the claw has it again.
TEST(Claw, ASlipIsToldOnlyOfAMonsterThatStaysOut) {
  GameDriver game(CatchTrial{.monsters = {kMeekMonster, -1, -1, -1, -1, -1}}.Options());
  ASSERT_TRUE(StartAttempt(game));
  SoundSpy sounds;
  Deliver(0, 0, true);
  game.Tap(kClawButton);
  game.Run(1.2F);
  ASSERT_TRUE(game.Tap(kClawButton));
  ASSERT_TRUE(game.RunUntil([] { return Claw().clawState == ClawState::Lifting; }, 3));
  game.Run(0.6F);

  Deliver(0, 0, false);
  game.Step();
  Deliver(0, 0, true);
  game.Run(0.6F);
  EXPECT_FALSE(game.IsTextShowing("It slipped away!")) << "Held all along";

  sounds.Take();
  Deliver(0, 0, false);
  EXPECT_TRUE(game.RunUntil([&game] { return game.IsTextShowing("It slipped away!"); }, 1));
  Deliver(0, 0, true);
  game.Step();
  EXPECT_THAT(sounds.Take(), Contains("claw_contact")) << "Back in the claw";
  EXPECT_TRUE(game.IsShowing("contact_ring"));
  game.Run(2.5F);
  EXPECT_EQ(Garden().gameState, GardenGameState::Started);
}

TEST(Claw, ABannerStandsWhereItCoversNeitherTheClawNorItsCatch) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(StartAttempt(game));
  GardenBanner& banner = *Garden().bigText;
  const auto heightInView = [&banner] { return banner.GetNode().position.y; };
  Garden().ShowBigText("Grabbing..", false);
  game.Step();
  EXPECT_LT(heightInView(), 0) << "Below the hovering claw";
  EXPECT_LT(heightInView() + 0.8F, Claw().Bounds().min.y - Camera::Main()->GetNode().WorldPosition().y);

  const auto taken = [](std::vector<float> heights) {
    return [heights] {
      const Vec2 view = Camera::Main()->GetNode().WorldPosition();
      Rect taken = Rect::Around(view + Vec2(0, heights.front()), Vec2(1));
      for (const float height : heights) taken = taken.Union(Rect::Around(view + Vec2(0, height), Vec2(1)));
      return std::optional(taken);
    };
  };
  banner.keepClearOf = taken({-2.7F});
  game.Step();
  EXPECT_GT(heightInView(), 0) << "Above a claw that is low in the view";
  banner.keepClearOf = taken({-2.7F, 3.3F});
  game.Step();
  EXPECT_LT(heightInView(), 0) << "Low again when there is no room anywhere";
}

// "Grabbing.." comes as the grips close: the player looks to see whether they have the monster under them.
// Each case finds the banner where the one before left it, and asks it to move.
TEST(Claw, ABannerLeavesInSightTheMonsterThatTheClawClosesOnAndTheSignOfRock) {
  GameDriver game(CatchTrial().Options());
  ASSERT_TRUE(StartAttempt(game));
  game.Tap(kClawButton);
  game.Run(3);
  ASSERT_EQ(Claw().clawState, ClawState::Dropping);
  const auto putMonster = [&game](Vec2 fromClaw) {
    Node& monster = MonsterIn(0).GetNode();
    monster.SetWorldPosition(Claw().Bounds().min + fromClaw);
    monster.Get<Rigidbody>()->SetVelocity(Vec2(0));
    game.Step();
    return MonsterIn(0).SolidBounds().value();
  };
  // Its panel is 1.3 high in the world.
  const auto expectClear = [&game](std::string_view text, const Rect& shown, std::string_view what) {
    Garden().ShowBigText(std::string(text), false);
    game.Step();
    const float height = Camera::Main()->GetNode().WorldPosition().y + Garden().bigText->GetNode().position.y;
    EXPECT_TRUE(shown.min.y > height + 0.65F || shown.max.y < height - 0.65F)
        << "At " << height << ", " << what << " from " << shown.min.y << " to " << shown.max.y;
  };
  // Beside the claw and a little below it, just missed.
  expectClear("Grabbing..", putMonster({3.2F, -1.3F}), "the monster beside the claw");
  putMonster({0, 20});
  Garden().warningSign->SetActive(true);
  Rect sign = Rect::Around(Garden().warningSign->WorldPosition(), Vec2(0));
  for (const SpriteRenderer* part : Garden().warningSign->GetAllInChildren<SpriteRenderer>()) {
    sign = sign.Union(part->Bounds());
  }
  expectClear("It slipped away!", sign, "the sign of rock");
  Garden().warningSign->SetActive(false);
  // Just below it, about to be taken.
  expectClear("Grabbing..", putMonster({0.4F, -1}), "the monster below the claw");
}

struct Screen {
  const char* name;
  Vec2 size;
};

constexpr Screen kScreens[] = {{"phone", {720, 1280}}, {"small", {360, 800}}};

GameDriverOptions On(const CatchTrial& trial, const Screen& screen) {
  GameDriverOptions options = trial.Options();
  options.screen = screen.size;
  return options;
}

void Shoot(GameDriver& game, std::string_view moment, const Screen& screen) {
  game.Screenshot(fmt::format("catch_{}_{}", moment, screen.name));
}

// A rock just above the rising claw, for its propeller to strike.
void PutLedgeAboveClaw() {
  Node& rock = Node::Create("Overhang");
  rock.layer = Layers::kCliff;
  rock.position = Claw().holderRB->Position() + Vec2(0.3F, 1.4F);
  rock.Add<Collider>(Shape::Box({1.4F, 0.3F}));
}

struct Mishap {
  const char* name;
  // What happens to the rising claw. In the end its grips open, so that the monster surely drops.
  std::function<void(GameDriver&)> during;
  const char* reason;
};

const Mishap kMishaps[] = {
    {"slipped", [](GameDriver&) { Claw().Release(); }, "It slipped away!"},
    {"ledge",
     [](GameDriver& game) {
       PutLedgeAboveClaw();
       ASSERT_TRUE(game.RunUntil([] { return Claw().holderRB->Velocity().y < 0; }, 1)) << "No bounce";
       Claw().Release();
     },
     "The claw hit a ledge!"},
    {"firefly",
     [](GameDriver& game) {
       Node& firefly = Templates::Instantiate("firefly");
       firefly.position = Claw().holderRB->Position() + Vec2(0.9F, 0);
       // It stops when it bursts.
       ASSERT_TRUE(game.RunUntil([&firefly] { return !firefly.Get<Rigidbody>(); }, 1)) << "No blast";
       Claw().Release();
     },
     "A firefly blew it away!"},
};

class MishapGallery : public testing::TestWithParam<std::tuple<Mishap, Screen>> {};

TEST_P(MishapGallery, IsNamedWhenItHappensAndInTheFailureNotice) {
  const auto& [mishap, screen] = GetParam();
  GameDriver game(On(CatchTrial{.monsters = CatchTrial::Only(kMeekMonster, 1)}, screen));
  ASSERT_TRUE(BootIntoGarden(game));
  bool wasNamedAtOnce = false;
  const Action meddle = [&] {
    mishap.during(game);
    wasNamedAtOnce = game.RunUntil([&] { return game.IsTextShowing(mishap.reason); }, 6);
    game.Run(0.5F);
    Shoot(game, mishap.name, screen);
  };
  ASSERT_EQ(AttemptWith(game, 0.5F, meddle), GardenGameState::Failed);
  EXPECT_TRUE(wasNamedAtOnce);
  game.Run(0.8F);
  EXPECT_THAT(FailureNotice(), testing::StartsWith(fmt::format("<color=\"red\">{}</color>", mishap.reason)));
  Shoot(game, fmt::format("failed_{}", mishap.name), screen);
}

INSTANTIATE_TEST_SUITE_P(Claw, MishapGallery,
                         testing::Combine(testing::ValuesIn(kMishaps), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param).name);
                         });

// The player's level, for one, two and three open stages.
constexpr int kLevelWithStages[] = {6, 12, 22};

class DepthGallery : public testing::TestWithParam<std::tuple<int, Screen>> {};

// Down the middle the claw sinks to its depth limit, or to the floor of the last stage, and rests there: the buttons
// that the player presses next must not hide its grips.
TEST_P(DepthGallery, NoButtonCoversTheClawAtTheBottom) {
  const auto& [stages, screen] = GetParam();
  GameDriverOptions options = On(CatchTrial(), screen);
  options.player->playerLevel = kLevelWithStages[stages - 1];
  GameDriver game(options);
  ASSERT_TRUE(StartAttempt(game));
  ASSERT_EQ(Garden().availableStages, stages);
  game.Tap(kClawButton);
  // "2" of the countdown: it has rested for three seconds.
  ASSERT_TRUE(game.RunUntil([] { return Garden().countdown->text->text == "2"; }, 60));
  game.Run(0.4F);
  const Rect claw = Camera::Main()->WorldToScreenTransform().Bounds(Claw().Bounds());
  for (const char* button : {kClawButton, "Left Button", "Right Button"}) {
    const Node* const node = Garden().uiCanvas->Find(button);
    ASSERT_TRUE(node && node->IsActiveInHierarchy()) << button;
    const Rect covered = Placement::Of(*node).VisibleRect();
    EXPECT_FALSE(covered.Overlaps(claw)) << button << " over the claw at " << Claw().holderRB->Position().y;
  }
  Shoot(game, fmt::format("at_depth_{}", stages), screen);
}

INSTANTIATE_TEST_SUITE_P(Claw, DepthGallery, testing::Combine(testing::Range(1, 4), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           return fmt::format("{}_stages_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

class StageBanner : public testing::TestWithParam<Screen> {};

// The banner of the first stage comes with the drop, when the claw still hangs at the top of the view.
TEST_P(StageBanner, LeavesTheDroppingClawClear) {
  GameDriver game(On(CatchTrial(), GetParam()));
  ASSERT_TRUE(StartAttempt(game));
  ASSERT_TRUE(game.Tap(kClawButton));
  for (int frame = 0; frame < 90; ++frame) {
    game.Step();
    const Rect claw = Camera::Main()->WorldToScreenTransform().Bounds(Claw().Bounds());
    const Rect banner = Placement::Of(Garden().stageInfoPanelController->GetNode()).VisibleRect();
    ASSERT_FALSE(banner.Overlaps(claw)) << "frame " << frame << " of the drop";
  }
}

INSTANTIATE_TEST_SUITE_P(Claw, StageBanner, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

class EmptyLiftGallery : public testing::TestWithParam<std::tuple<bool, Screen>> {};

TEST_P(EmptyLiftGallery, SaysWhetherTimeRanOut) {
  const auto& [waits, screen] = GetParam();
  GameDriverOptions options = On(CatchTrial(), screen);
  // The claw stops at the bottom of the first stage, and rests there.
  options.player->playerLevel = 6;
  GameDriver game(options);
  ASSERT_TRUE(StartAttempt(game));
  game.Tap(kClawButton);
  if (!waits) {
    game.Run(1.2F);
    ASSERT_TRUE(game.Tap(kClawButton));
    game.Run(0.6F);
    Shoot(game, "grabbing_empty", screen);
  }
  if (waits) {
    ASSERT_TRUE(game.RunUntil([&] { return game.IsTextShowing("2"); }, 40));
    game.Run(0.4F);
    Shoot(game, "countdown", screen);
  }
  ASSERT_TRUE(game.RunUntil([] { return Garden().gameState == GardenGameState::Failed; }, 40));
  game.Run(0.8F);
  EXPECT_THAT(FailureNotice(), testing::HasSubstr(waits ? "Time's up!" : "Nothing in the claw!"));
  EXPECT_TRUE(game.IsTextShowing("Oops! Better luck next time!"));
  Shoot(game, waits ? "failed_time_up" : "failed_empty", screen);
}

INSTANTIATE_TEST_SUITE_P(Claw, EmptyLiftGallery, testing::Combine(testing::Bool(), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param) ? "waits" : "grabs",
                                              std::get<1>(info.param).name);
                         });

// The monsters of the first stage that a new player meets, the common and the uncommon ones.
constexpr int kFirstStageMonsters[] = {0, 1, 2, 3, 21, 22, 23, 4, 7, 13};

class ContactGallery : public testing::TestWithParam<int> {};

// Whatever its size and shape, the monster that comes into the claw has the ring round it, over it and the claw.
TEST_P(ContactGallery, TheRingOpensRoundTheMonster) {
  GameDriver game(CatchTrial::Alone(GetParam(), 0));
  ASSERT_TRUE(BootIntoGarden(game));
  int framesSince = -1;
  ClawBot bot(game);
  bot.onMove = [&] {
    if (framesSince >= 6 || !Garden().clawController || !Claw().monsterGrabbed) return;
    if (++framesSince < 6) return;
    Node& monster = MonsterIn(0).GetNode();
    const Node* const ring = Claw().GetNode().Find("contact_ring");
    ASSERT_TRUE(ring && game.IsShowing("contact_ring"));
    const SpriteRenderer& picture = *ring->Get<SpriteRenderer>();
    Rect body = monster.Get<Collider>()->Bounds();
    for (const Collider* shape : monster.GetAllInChildren<Collider>()) {
      if (!shape->isTrigger) body = body.Union(shape->Bounds());
    }
    // The ring's middle line lies 80 of its picture's 90 units from the middle.
    EXPECT_GT(picture.Bounds().Size().x / 2 * 80 / 90, glm::length(body.Size()) / 2) << "The ring cuts the monster";
    EXPECT_LT(glm::distance(picture.Bounds().Center(), monster.WorldPosition()), 0.05F) << "It is not round it";
    for (const SpriteRenderer* other : monster.GetAllInChildren<SpriteRenderer>()) {
      EXPECT_GT(picture.sortingOrder, other->sortingOrder) << "It is drawn behind the monster";
    }
    game.Screenshot(fmt::format("catch_contact_monster_{}", GetParam()));
  };
  bot.Attempt();
  EXPECT_EQ(framesSince, 6) << "The claw never had the monster";
}

INSTANTIATE_TEST_SUITE_P(Claw, ContactGallery, testing::ValuesIn(kFirstStageMonsters),
                         [](const auto& info) { return fmt::format("monster_{}", info.param); });

class CatchGallery : public testing::TestWithParam<Screen> {};

// The moments that the player must read: the drop with its stage's banner, the contact, the grab, the struggle and the
// catch.
TEST_P(CatchGallery, TheMomentsThatMatter) {
  GameDriver game(On(CatchTrial{.monsters = CatchTrial::Only(kMeekMonster, 1)}, GetParam()));
  ASSERT_TRUE(BootIntoGarden(game));
  // Each is shot that many frames after it has come.
  struct Moment {
    std::string name;
    std::function<bool()> isDue;
    int frames = 0;
  };
  std::vector<Moment> due{
      {"drop", [] { return Claw().clawState == ClawState::Dropping; }, 20},
      {"contact", [] { return Claw().monsterGrabbed != nullptr; }},
      {"contact_ring", [] { return Claw().monsterGrabbed != nullptr; }, 8},
      {"grabbing", [] { return Claw().clawState == ClawState::Grabbing; }, 30},
      {"struggle", [] { return Garden().struggleInfo->struggleInfoGO->scale.x > 1; }},
  };
  ClawBot bot(game);
  bot.onMove = [&] {
    if (due.empty() || !Garden().clawController || !due.front().isDue()) return;
    if (due.front().frames-- > 0) return;
    Shoot(game, due.front().name, GetParam());
    due.erase(due.begin());
  };
  EXPECT_EQ(bot.Attempt(), GardenGameState::Succeed);
  EXPECT_TRUE(due.empty());
  game.Run(0.6F);
  Shoot(game, "caught", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Claw, CatchGallery, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yumblet
