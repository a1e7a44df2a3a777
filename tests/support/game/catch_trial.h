#pragma once

#include <array>
#include <optional>

#include "game/core/constants.h"
#include "game/monsters/monster_id.h"
#include "support/game/game_driver.h"

namespace yumblet {

// A garden set up for one question about catching: all three stages are open, and the monsters are already there.
struct CatchTrial {
  using Slots = std::array<int, Constants::TOTAL_MONSTERS_IN_GARDEN>;

  // That monster alone in that slot.
  static Slots Only(int monster, int slot);
  // A driver that boots into a garden with that monster alone in that slot, and the rest as by default.
  static GameDriverOptions Alone(int monster, int slot);

  // For a driver that boots straight into this garden.
  GameDriverOptions Options() const;

  Slots monsters = Only(0, 0);
  // 0 is the normal claw, then a ClawType plus 1.
  int claw = 0;
  bool hasFireflies = false;
  int totemLevel = 0;
  int runeStoneLevel = 0;
  uint64_t seed = 1;
};

// Watches for what physics must never do. Tells whether the middle of any monster or part of the claw is inside rock.
bool IsAnythingInsideRock();
// Tells whether rock touches the monster's side or top, as it does when the monster is pressed against rock or lies on
// its side: a point of its outline above its soles is within a hair of rock.
bool IsPressedIntoRock(Node& monster);
// On the way down, or while the grips close and the claw holds still, a monster that walks has come well below its
// spot: the slot of the first such monster. Once the claw rises, a monster that falls has slipped from it.
std::optional<size_t> MonsterOffItsLedge();

}  // namespace yumblet
