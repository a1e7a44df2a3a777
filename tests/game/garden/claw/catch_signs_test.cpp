// How the claw tells which monsters it holds.

#include <gmock/gmock.h>

#include <bitset>

#include "engine/physics/collider.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/monsters/monster.h"
#include "support/game/catch_trial.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

constexpr const char* kButton = "Claw Trigger Button";
// Its struggles are too weak to matter.
constexpr int kMeekMonster = 5;

ClawController& Claw() { return *Garden().clawController; }
Monster& MonsterIn(int slot) { return *Garden().monstersGOs.at(slot)->Get<Monster>(); }

bool StartAttempt(GameDriver& game) {
  return BootIntoGarden(game) && game.Tap(kButton) &&
         game.RunUntil([] { return Garden().gameState == GardenGameState::Started; });
}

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
  game.Tap(kButton);
  game.Run(1.2F);
  ASSERT_TRUE(game.Tap(kButton));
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

}  // namespace
}  // namespace yumblet
