/*
 * Decides which tutorial may start. The static progress flags are derived from the player's saved
 * data by RefreshTutorialState, and kGates gives each tutorial id a condition on those flags, the
 * saved data or the garden's state. CheckForTutorial looks the id up and starts the tutorial if
 * its gate is open. Many gates pair a step that is done with the next that is not, so the early
 * tutorials follow one another.
 */
#include <algorithm>
#include <map>

#include "game/core/settings.h"
#include "game/data/monster_level_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machine_utilities.h"
#include "game/monsters/monster_rules.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

using Garden = GardenSceneController;
using Progress = TutorialManager;

constexpr int kFeatherGiftLevel = 5;
constexpr int kFailuresForFreeClaws = 3;
// PlayerData::alienMons, once the batteries have been given and all three monsters caught.
constexpr int kAlienGardenEmptied = 15;

const PlayerData& Player() { return SaveManager::playerData; }

// An entry in the list is enough, whether or not its time has run out.
bool HasEverStarted(CooldownID id) { return std::ranges::count(Player().cooldowns, id, &CooldownData::id) > 0; }

// Each of the first catches gives one point of experience.
bool HasCaught(int count) {
  // The reserved account passes for any count. IsLinked has to be asked first, because fbId is
  // dereferenced after it.
  const bool isReserved = Player().IsLinked() && *Player().fbId == Constants::RESERVED_FB_ID;
  return isReserved || Player().totalExp >= count;
}

bool HasJustEmptiedAlienGarden() { return Player().alienMons == kAlienGardenEmptied && Garden::IsVisitingAlien(); }

bool NeedsStrongerClaw() {
  return Garden::sessionConsecutiveFailCount >= kFailuresForFreeClaws &&
         LocalSaveManager::localData.lastClawUsed <= 0 && !Player().gotFreeClaws;
}

// Looks only at the first monster in the save: still at level 1 or below, with at least 2
// experience, and enough gold for its first row's price.
bool CanUpgradeFirstMonster() {
  const MonsterPlayerData& monster = Player().monsters.at(0);
  return Player().gold >= MonsterLevelData::Instance().Rows.at(0)._LevelUpGold && monster.lvl <= 1 && monster.exp >= 2;
}

// When each tutorial may start.
const std::map<std::string_view, bool (*)()> kGates{
    {"intro", [] { return Garden::isFirstMonstersJustGenerated; }},
    {"drone_control", [] { return !Progress::isCaughtFirstMonster; }},
    {"monster_power", [] { return Progress::isCaughtFirstMonster && !Progress::isCaughtSecondMonster; }},
    {"catch_batteries", [] { return Progress::isCaughtSecondMonster && !Progress::isCaughtThirdMonster; }},
    {"respawn_monsters", [] { return Progress::isCaughtThirdMonster && !Progress::isFirstRespawnPressed; }},
    {"prize_machine", [] { return Progress::isFirstRespawnPressed && !Progress::isFirstPrizesSet; }},
    {"refill_batteries", [] { return Progress::isFirstPrizesSet && !Progress::isFirstRefillPressed; }},
    {"put_monsters", [] { return !Progress::isFirstMonsterPutIntoHome; }},
    {"feed_monsters", [] { return Progress::isFirstMonsterPutIntoHome && !Progress::isFirstFeedMonstersDone; }},
    {"free_feathers", [] { return Player().playerLevel >= kFeatherGiftLevel && !Progress::isFeatherEverUsed; }},
    {"visit_neighbor", [] { return Player().alienMons == 0 && MonsterRules::GetTotalAvailableMonsters() <= 0; }},
    {"visit_completed", HasJustEmptiedAlienGarden},
    {"upgrades", [] { return MachineUtilities::IsUpgradeAvailable() && Player().machinesLevel.at(0) <= 0; }},
    {"free_claws", NeedsStrongerClaw},
    {"upgrade_monster", [] { return Progress::isFirstFeedMonstersDone && CanUpgradeFirstMonster(); }},
};

}  // namespace

TutorialManager::TutorialManager() {
  // The flags are static and outlive a manager, so they are cleared before being derived anew from
  // the saved data.
  isCaughtFirstMonster = isCaughtSecondMonster = isCaughtThirdMonster = false;
  isFirstRespawnPressed = isFirstPrizesSet = isFirstRefillPressed = false;
  isFirstMonsterPutIntoHome = isFirstFeedMonstersDone = isFeatherEverUsed = false;
  RefreshTutorialState();
}

// Flags are only ever raised here: |= keeps one that is already set even if the saved data does
// not bear it out. With a totalExp of 2, the first two catches are set and the third is left as it
// was.
void TutorialManager::RefreshTutorialState() {
  isCaughtFirstMonster |= HasCaught(1);
  isCaughtSecondMonster |= HasCaught(2);
  isCaughtThirdMonster |= HasCaught(3);
  isFirstRespawnPressed |= HasEverStarted(CooldownID::MonsterAutoRespawn);
  // A single empty prize slot is enough to keep this from being set.
  isFirstPrizesSet |= std::ranges::none_of(Player().prizeMachinePrizes, &std::string::empty);
  isFirstRefillPressed |= HasEverStarted(CooldownID::PrizeTokenRefill);
  isFirstFeedMonstersDone |= HasEverStarted(CooldownID::Feed);
  // Needs the feeding flag from the line before: whoever has fed monsters has had one at home,
  // even if all slots are empty now. A negative slot holds no monster.
  isFirstMonsterPutIntoHome |=
      isFirstFeedMonstersDone || std::ranges::any_of(Player().monstersInHome, [](int slot) { return slot >= 0; });
  isFeatherEverUsed |= Player().activePowder > 0;
}

bool TutorialManager::IsVisitNeighborDummyActive() {
  // True between the two ends: at 0 the visit has not begun and at 15 it is complete, while 7, for
  // instance, counts as under way.
  return Player().alienMons > 0 && Player().alienMons != kAlienGardenEmptied;
}

void TutorialManager::CheckForTutorial(std::string_view tutorialId) {
  // A request made while another tutorial is current is dropped, not queued, so the caller has to
  // ask again later.
  if (!currentTutorialId.empty()) return;
  const auto gate = kGates.find(tutorialId);
  // Ids without a gate are ignored. The id is copied into a string because the routine may outlive
  // the caller's view.
  if (gate != kGates.end() && gate->second()) StartRoutine(ShowTutorial(std::string(tutorialId)));
}

}  // namespace yumblet
