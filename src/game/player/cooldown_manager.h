#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/player/cooldown_data.h"

namespace yumblet {

// Starts, shortens and reads the player's cooldowns on the server's clock. It changes only the records in memory: the
// caller queues them with SaveManager::AddToSaveQueueCooldown.
//
// A start that lies ahead of the clock, as after the device's clock went back, counts as a start at the moment it was
// first read, so that no cooldown waits longer than it lasts. That moment is the device's alone: the record stays as
// the cloud has it.
class CooldownManager : public Component {
 public:
  // The seconds left, rounded up; 0 when it is over or was never started.
  double GetCooldown(CooldownID id) const;
  // Its whole length in seconds, or -1 when it was never started.
  double GetTotalCooldown(CooldownID id) const;
  bool IsOnCooldown(CooldownID id) const { return GetCooldown(id) > 0; }
  // The earliest date when it was never started.
  DateTime GetStartTime(CooldownID id) const;

  // Starts or restarts it now. The duration may also be DAILY_COOLDOWN or MONTHLY_COOLDOWN.
  void StartCooldown(CooldownID id, float durationInMinutes);
  // Does nothing to a cooldown that was never started.
  void ReduceCooldown(CooldownID id, float durationInMinutes);
  // Forgets it, as if it had never been started.
  void EndCooldown(CooldownID id);
  // Moves the start of a cooldown that has been started; does nothing to one that never was.
  void SetCooldownStartTime(CooldownID id, DateTime time);

  // The largest unit and the next: "1d:1h", "1h:2m", "1m:0s" or "59s".
  static std::string GetCooldownString(TimeSpan timeLeft);
  static std::string GetCooldownString(double seconds) { return GetCooldownString(FromSeconds(seconds)); }
  std::string GetCooldownString(CooldownID id) const { return GetCooldownString(GetCooldown(id)); }

 private:
  struct AheadStart {
    DateTime saved;
    DateTime countedFrom;
  };

  DateTime CountedStart(const CooldownData& cooldown) const;

  mutable std::map<CooldownID, AheadStart> aheadStarts_;
};

}  // namespace yumblet
