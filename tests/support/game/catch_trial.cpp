/*
 * Sets up gardens for catch tests and checks the running scene for physics gone wrong. Options
 * turns a trial's fields into the player and local data that a driver boots with; the other
 * functions read the garden as it stands at the moment of the call, so a test has to ask again
 * after each step.
 */
#include "support/game/catch_trial.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/physics/physics.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/monsters/monster.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

// A tap on this reminder opens the garden.
constexpr int kNewMonstersNotification = 3;
// A monster this far below its spot has left its ledge.
constexpr float kOffLedge = 1.5F;

// A radius of 0 tests the node's position alone, so a node may overlap rock at its edge and still
// pass. Null counts as outside.
bool IsInsideRock(const Node* node) {
  constexpr LayerMask kRock = MaskOf(Layers::kCliff) | MaskOf(Layers::kWall);
  return node && Physics::OverlapCircle(node->WorldPosition(), 0, kRock);
}

}  // namespace

// Slots count from 0, and at() throws for one beyond the garden's size.
CatchTrial::Slots CatchTrial::Only(int monster, int slot) {
  Slots slots;
  slots.fill(kNoMonster);
  slots.at(slot) = monster;
  return slots;
}

GameDriverOptions CatchTrial::Alone(int monster, int slot) {
  return CatchTrial{.monsters = Only(monster, slot)}.Options();
}

GameDriverOptions CatchTrial::Options() const {
  PlayerData player = VeteranPlayer();
  player.playerLevel = Constants::UNLOCK_STAGE_3_LVL;
  player.monstersInGarden.assign(monsters.begin(), monsters.end());
  player.machinesLevel = {totemLevel, runeStoneLevel, 0};
  // Without runes there is no upgrade to be told about.
  std::ranges::fill(player.shards, 0);

  LocalData local = DeliveredTo(player);
  local.lastClawUsed = claw;
  local.hideFirefliesCount = hasFireflies ? 0 : 1;
  return {.player = player, .local = local, .seed = seed, .launch = {.notificationId = kNewMonstersNotification}};
}

bool IsAnythingInsideRock() {
  const GardenSceneController& garden = Garden();
  if (std::ranges::any_of(garden.monstersGOs, IsInsideRock, &Ref<Node>::Get)) return true;
  return garden.clawController && std::ranges::any_of(garden.clawController->GetNode().Children(), IsInsideRock);
}

bool IsPressedIntoRock(Node& monster) {
  constexpr float kTouch = 0.06F;
  constexpr float kAboveSoles = 0.3F;
  constexpr LayerMask kRock = MaskOf(Layers::kCliff) | MaskOf(Layers::kWall);
  const Transform toWorld = monster.WorldTransform();
  for (const SpriteShape& shape :
       Sprite(fmt::format("mon_{}", static_cast<int>(monster.Get<Monster>()->id))).Shapes("collider")) {
    for (const Vec2 point : shape.points) {
      // Height is measured in the monster's own space, before the transform. A sole point at -0.5
      // is thus skipped even when the monster lies on its side, while a side point at 0 is tested
      // wherever it ends up.
      if (point.y > -kAboveSoles && Physics::OverlapCircle(toWorld * point, kTouch, kRock)) return true;
    }
  }
  return false;
}

std::optional<size_t> MonsterOffItsLedge() {
  const GardenSceneController& garden = Garden();
  const ClawController* const claw = garden.clawController.Get();
  if (!claw || (claw->clawState != ClawState::Dropping && claw->clawState != ClawState::Grabbing)) return {};
  for (size_t slot = 0; slot < garden.monstersGOs.size(); ++slot) {
    const Node* const monster = garden.monstersGOs.at(slot).Get();
    // For a spot at -10 the limit is -11.5: a monster at -11.6 is reported, one at exactly -11.5
    // is not. Flying monsters are exempt at any height.
    if (monster && !monster->Get<Monster>()->isFlying &&
        monster->position.y < Ravine::spawnSpots.at(slot).y - kOffLedge)
      return slot;
  }
  return {};
}

}  // namespace yumblet
