#pragma once

#include "base/date_time.h"
#include "base/json.h"
#include "game/core/enum_names.h"

namespace yumblet {

enum class CooldownID { Feed, PrizeTokenRefill, MonsterAutoRespawn };
constexpr auto EnumNames(CooldownID) { return Names("Feed", "PrizeTokenRefill", "MonsterAutoRespawn"); }

// The durations of cooldowns that last until the server's next day or month begins.
inline constexpr float DAILY_COOLDOWN = -1;
inline constexpr float MONTHLY_COOLDOWN = -2;

// A running or finished wait on the server's clock.
struct CooldownData {
  // The form that the cloud keeps under "c" and the id's number.
  Json ToDictionaryForFirebase() const;

  bool operator==(const CooldownData&) const = default;

  CooldownID id = CooldownID::Feed;
  DateTime startDate;
  // In minutes, or one of the two constants above.
  float duration = 0;
};

}  // namespace yumblet
