// Every slot's monster can be caught by a claw that comes straight down on it, aimed no better than a person aims: no
// ledge hangs over it lower than the claw needs to fly in over it, the claw's arms neither tip it over nor push it off
// its ledge on the way down, and grips closed the moment the claw shows it is in take it up with them. On the way up,
// the claw warns of rock over it in time to steer out from under it.

#include <gmock/gmock.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/monsters/monster.h"
#include "support/engine/sound_spy.h"
#include "support/game/catch_trial.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

// The monster that a player found pinned under the rock.
constexpr int kBabyEgg = 2;
// The claw flies in over a monster while it sinks: from the middle of the ravine, where it passes the ledges, to above
// a monster on a ledge's tip is about 1.9 units, which it flies at 1.2 a second while it sinks at 1.4.
constexpr float kSinksWhileFlyingIn = 2.2F;
// A monster turned further than this has been tipped over, and one this far below its spot has been pushed off.
constexpr float kTipped = 35;
constexpr float kOffItsSpot = 0.5F;
// Long enough into the lift for the claw to have risen well clear of the ledge.
constexpr float kIntoTheLift = 1.5F;
// How finely the room above a monster is searched for rock.
constexpr float kProbe = 0.05F;
// The rising claw's warning comes while the rock is still this far above it: more than a second at its pace, for a
// player to see the sign and to steer out.
constexpr float kRoomToSteerOut = 2;

// The x of the side of the ravine at that height: the cliffs are smooth and upright, so they steer the claw along them.
float Wall(float y, float side) {
  const RaycastHit hit =
      Physics::Raycast({0, y}, {side, 0}, 2 * Constants::SCREEN_HORIZONTAL_EDGE, MaskOf(Layers::kWall));
  return hit ? hit.point.x : side * Constants::SCREEN_HORIZONTAL_EDGE;
}

bool IsThereLedgeIn(const Rect& room) {
  for (float y = room.min.y; y <= room.max.y; y += 2 * kProbe) {
    for (float x = room.min.x; x <= room.max.x; x += 2 * kProbe) {
      if (Physics::OverlapCircle({x, y}, kProbe, MaskOf(Layers::kCliff))) return true;
    }
  }
  return false;
}

// Drops the claw and moves it at once, each of its bodies alike, stilled, so that its middle is at x and its open
// grips' tips at that height: from there it sinks straight down.
void DropFrom(GameDriver& game, ClawController& claw, float x, float tips) {
  const Vec2 holder{x, tips + claw.holderRB->Position().y - claw.Bounds().min.y};
  game.Tap(kClawButton);
  game.Step();
  const Vec2 by = holder - claw.holderRB->Position();
  for (Rigidbody* part : claw.GetNode().GetAllInChildren<Rigidbody>()) {
    part->GetNode().SetWorldPosition(part->GetNode().WorldPosition() + by);
    part->SetVelocity(Vec2(0));
  }
}

struct Approach {
  int slot;
  // The claw's middle, from the monster's middle, in halves of the monster's width: -1 is to its left.
  int aim;
};

class StraightDown : public testing::TestWithParam<Approach> {};

TEST_P(StraightDown, ReachesTheMonsterLeavesItStandingAndWarnsOfRockAbove) {
  const auto [slot, aim] = GetParam();
  GameDriver game(CatchTrial::Alone(kBabyEgg, slot));
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = *Garden().clawController;
  Node& monster = *Garden().monstersGOs.at(slot);
  const Vec2 spot = Ravine::spawnSpots.at(slot);

  // The hovering claw is open: how far it reaches from its holder.
  const Vec2 holder = claw.holderRB->Position();
  const Rect open = claw.Bounds();
  const float halfWidth = std::max(holder.x - open.min.x, open.max.x - holder.x);
  const Rect body = monster.Get<Monster>()->SolidBounds().value();
  const float x = std::clamp(body.Center().x + 0.5F * static_cast<float>(aim) * body.Size().x,
                             Wall(body.Center().y, -1) + halfWidth, Wall(body.Center().y, 1) - halfWidth);
  const float tips = body.max.y + kSinksWhileFlyingIn;
  const Rect room{{x - halfWidth, body.max.y + kProbe}, {x + halfWidth, tips + open.Size().y}};
  EXPECT_FALSE(IsThereLedgeIn(room)) << "A ledge hangs over the monster below " << room.max.y;

  DropFrom(game, claw, x, tips);
  float turned = 0;
  float lowest = spot.y;
  // The player closes the claw as soon as it shows that the monster is in.
  for (int frame = 0; frame < 8 * 60 && claw.clawState != ClawState::Lifting; ++frame) {
    if (claw.clawState == ClawState::Dropping && claw.monsterGrabbed && game.CanTap(kClawButton)) game.Tap(kClawButton);
    game.Step();
    turned = std::max(turned, std::abs(std::remainder(monster.Get<Rigidbody>()->Rotation(), 360.F)));
    lowest = std::min(lowest, monster.position.y);
  }
  ASSERT_EQ(claw.clawState, ClawState::Lifting);
  EXPECT_EQ(claw.monsterGrabbed.Get(), monster.Get<Monster>()) << "The claw has not got it";
  EXPECT_LT(turned, kTipped) << "It was tipped over";
  EXPECT_GT(lowest, spot.y - kOffItsSpot) << "It was pushed off its ledge";
  // Rock straight over the rising claw, and over some of it.
  const auto rockAbove = [&claw](float share) {
    const Rect now = claw.Bounds();
    const RaycastHit rock = Physics::Raycast({now.min.x + share * now.Size().x, now.max.y}, {0, 1},
                                             Ravine::kFinishLineHeight - now.max.y, MaskOf(Layers::kCliff));
    return rock ? std::optional(rock.point.y - now.max.y) : std::nullopt;
  };
  const bool isUnderRock = rockAbove(0.5F).has_value();
  const bool isUnderSky = !isUnderRock && !rockAbove(0) && !rockAbove(1);
  SoundSpy sounds;

  // Closed the moment the monster was seen to be in, the grips took it round its middle, and it rises with them. The
  // finger rests while it rises until the attempt ends.
  game.Run(kIntoTheLift);
  EXPECT_EQ(claw.monsterGrabbed.Get(), monster.Get<Monster>()) << "It was left behind";
  EXPECT_GT(monster.position.y, spot.y + 1) << "It was left behind";
  std::optional<float> roomAtSign;
  for (int frame = 0; frame < 20 * 60 && Garden().gameState == GardenGameState::Started; ++frame) {
    game.Step();
    if (!roomAtSign && Garden().warningSign->IsActive()) roomAtSign = rockAbove(0.5F).value_or(INFINITY);
  }
  ASSERT_NE(Garden().gameState, GardenGameState::Started) << "The attempt did not end";
  if (isUnderRock) {
    ASSERT_TRUE(roomAtSign) << "No warning of the rock overhead";
    EXPECT_GT(*roomAtSign, kRoomToSteerOut) << "Too late to steer out";
    EXPECT_THAT(sounds.Take(), testing::Contains("overhang_warning"));
  } else if (isUnderSky) {
    EXPECT_FALSE(roomAtSign) << "A warning under open sky";
    EXPECT_THAT(sounds.Take(), testing::Not(testing::Contains("overhang_warning")));
  }
}

struct Wait {
  int slot;
  uint64_t seed;
};

class Waiting : public testing::TestWithParam<Wait> {};

// A monster in the claw hops in panic, and the claw rests on its head: each hop used to push the claw a little along
// the ledge, and the monster with it, until both went over the brink. The player waits a while after the claw shows
// that the monster is in, as players do who wait for it to sink deeper.
TEST_P(Waiting, TheClawKeepsItsPlaceOverAMonsterThatHopsInPanic) {
  constexpr float kStaysWithin = 0.3F;
  constexpr float kWaits = 3.5F;
  const auto [slot, seed] = GetParam();
  // The monsters of a new garden: each stands in the slot of its number.
  const CatchTrial trial{.monsters = CatchTrial::Only(slot, slot), .seed = seed};
  GameDriver game(trial.Options());
  ASSERT_TRUE(StartAttempt(game));
  ClawController& claw = *Garden().clawController;
  const Rect body = Garden().monstersGOs.at(slot)->Get<Monster>()->SolidBounds().value();
  DropFrom(game, claw, body.Center().x, body.max.y + kSinksWhileFlyingIn);
  ASSERT_TRUE(game.RunUntil([&claw] { return static_cast<bool>(claw.monsterGrabbed); }));
  const float seen = claw.holderRB->Position().x;

  game.Run(kWaits);
  EXPECT_NEAR(claw.holderRB->Position().x, seen, kStaysWithin);
}

std::vector<Wait> EverySeedOnTheFirstLedges() {
  std::vector<Wait> waits;
  for (const int slot : {0, 1}) {
    for (uint64_t seed = 1; seed <= 8; ++seed) waits.push_back({slot, seed});
  }
  return waits;
}

INSTANTIATE_TEST_SUITE_P(FirstStage, Waiting, testing::ValuesIn(EverySeedOnTheFirstLedges()), [](const auto& info) {
  return fmt::format("slot_{}_seed_{}", info.param.slot, info.param.seed);
});

std::vector<Approach> EveryApproach() {
  std::vector<Approach> approaches;
  for (int slot = 0; slot < Constants::TOTAL_MONSTERS_IN_GARDEN; ++slot) {
    for (const int aim : {-1, 0, 1}) approaches.push_back({slot, aim});
  }
  return approaches;
}

INSTANTIATE_TEST_SUITE_P(EverySlot, StraightDown, testing::ValuesIn(EveryApproach()), [](const auto& info) {
  const int aim = info.param.aim;
  return fmt::format("slot_{}_{}", info.param.slot, aim < 0 ? "left" : aim > 0 ? "right" : "middle");
});

}  // namespace
}  // namespace yumblet
