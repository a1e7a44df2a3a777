#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/monsters/monster_id.h"
#include "game/player/garden_log_data.h"

namespace yumblet {

// What only this device knows. It never reaches the cloud.
struct LocalData {
  bool operator==(const LocalData&) const = default;

  // The own garden's log, oldest first, and the ticks of the newest entry received.
  std::vector<GardenLogData> gardenLogs;
  int64_t gardenLogLastFetched = 0;
  // For each garden slot, the slot id whose monster was last delivered here.
  std::vector<std::optional<std::string>> lastSpawnedMonstersSlotIds;
  // 0 is the normal claw, then a ClawType plus 1.
  int lastClawUsed = 0;
  // 0 is buttons, 1 gestures and 2 both.
  int clawControlSetting = 0;
  bool isMusicOff = false;
  bool isSoundOff = false;
  bool isNotificationsOff = false;
  // The rating prompt: 0 is idle, 1 waits for the next catch and 2 is due.
  int triggerReviewStep = 0;
  // The length of the request inbox's text when the player last looked at it.
  int lastRequestsLen = 0;
  // The catch attempts that are still free of fireflies.
  int hideFirefliesCount = 0;
  // How often the player has declined to add a neighbour.
  int skipAddNeighborCount = 0;
  // The monsters that still carry their NEW mark.
  std::vector<MonsterID> newMonsterNotifs;
  bool upgradesTooltipShown = false;
  // A level-up has opened a stage that the garden has yet to reveal.
  bool justUnlockedStage = false;
};

// The list of what is saved: calls `visit(key, field)` for every field.
template <class Visit>
void VisitFields(LocalData& data, Visit&& visit) {
  visit("gardenLogs", data.gardenLogs);
  visit("gardenLogLastFetched", data.gardenLogLastFetched);
  visit("lastSpawnedMonstersSlotIds", data.lastSpawnedMonstersSlotIds);
  visit("lastClawUsed", data.lastClawUsed);
  visit("clawControlSetting", data.clawControlSetting);
  visit("isMusicOff", data.isMusicOff);
  visit("isSoundOff", data.isSoundOff);
  visit("isNotificationsOff", data.isNotificationsOff);
  visit("triggerReviewStep", data.triggerReviewStep);
  visit("lastRequestsLen", data.lastRequestsLen);
  visit("hideFirefliesCount", data.hideFirefliesCount);
  visit("skipAddNeighborCount", data.skipAddNeighborCount);
  visit("newMonsterNotifs", data.newMonsterNotifs);
  visit("upgradesTooltipShown", data.upgradesTooltipShown);
  visit("justUnlockedStage", data.justUnlockedStage);
}

}  // namespace yumblet
