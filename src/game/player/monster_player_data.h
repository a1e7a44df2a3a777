#pragma once

#include "base/json.h"

namespace yumblet {

// The player's progress with one monster. `exp` counts the catches that no upgrade has used up yet.
struct MonsterPlayerData {
  // The form that the cloud keeps under "m" and the monster's index.
  Json ToDictionary() const;

  bool operator==(const MonsterPlayerData&) const = default;

  int lvl = 1;
  int exp = 0;
};

}  // namespace yumblet
