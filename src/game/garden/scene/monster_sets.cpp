/*
 * Fills the slots of the player's own garden, keeping a current and a next set as paired lists of
 * monsters and ids. Renewing moves the next set up or builds a new current one, and then draws
 * another next set. Refilling touches one slot of the current set and leaves the next alone. Slot
 * ids are made through Firebase, so a replaced monster can be told from the one before it in the
 * same slot.
 */
#include "game/garden/scene/monster_sets.h"

#include <algorithm>

#include "base/random.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/monsters/monster_rules.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

constexpr int kSlots = Constants::TOTAL_MONSTERS_IN_GARDEN;
// The place in the list is the slot: 0 to 2 lie in the first stage, 3 and 4 in the second, and 5
// in the third.
constexpr std::array<int, kSlots> tutorialSet = {0, 1, 2, 5, 6, 9};
constexpr std::array<int, kSlots> secondSet = {21, 7, 2, 5, 6, 9};
// From this age on, both stored sets are used up.
constexpr int64_t kStaleDays = 2;

std::string NewSlotId(std::string_view key) {
  return Core::Instance().firebaseManager->At(SaveManager::GetFirebaseSavePath(key)).Push().Key();
}

// Counts whole days from the last respawn to the start of today by the server's clock, and drops
// any remainder. After a start at midnight on the 3rd, any hour of the 5th gives 2.
int64_t DaysSinceDailyRespawn() {
  const Core& core = Core::Instance();
  const DateTime last = core.cooldownManager->GetStartTime(CooldownID::MonsterAutoRespawn);
  return (core.timeManager->serverTime.Date() - last) / std::chrono::days(1);
}

// The count stops at 0, so a long absence cannot make it negative.
void UseFeatherCharges(int64_t charges) {
  playerData.activePowderCount = static_cast<int>(std::max<int64_t>(playerData.activePowderCount - charges, 0));
}

void SetCurrent(int slot, int monster) {
  playerData.monstersInGarden.at(slot) = monster;
  playerData.monstersInGardenIds.at(slot) = NewSlotId("monstersInGardenIds");
}

int MonsterOf(int set, int slot) {
  if (set == MonsterSets::kTutorialSet) return tutorialSet.at(slot);
  return set == MonsterSets::kSecondSet ? secondSet.at(slot) : MonsterRules::GetRandomMonster(slot);
}

void QueueCurrent() {
  SaveManager::AddToSaveQueue("monstersInGarden", playerData.monstersInGarden);
  SaveManager::AddToSaveQueue("monstersInGardenIds", playerData.monstersInGardenIds);
}

}  // namespace

void MonsterSets::Renew(int usePredefinedSet) {
  if (const int64_t days = DaysSinceDailyRespawn(); days >= kStaleDays) {
    // With 5 charges and 4 days gone, 2 are used here, 1 for the new current set and 1 for the
    // next, which leaves 1.
    UseFeatherCharges(days - kStaleDays);
    for (int slot = 0; slot < kSlots; ++slot) SetCurrent(slot, MonsterOf(usePredefinedSet, slot));
    UseFeatherCharges(1);
  } else {
    // The ids move up with their monsters, so whatever was recorded under them still matches. The
    // predefined sets play no part in this branch.
    playerData.monstersInGarden = playerData.monstersInGardenNext;
    playerData.monstersInGardenIds = playerData.monstersInGardenNextIds;
  }
  QueueCurrent();
  // Must follow the copying above, or the set due to move up would be overwritten first.
  RedrawNext();
  UseFeatherCharges(1);
  SaveManager::AddToSaveQueue("activePowderCount", playerData.activePowderCount);
}

void MonsterSets::RedrawNext() {
  for (int slot = 0; slot < kSlots; ++slot) {
    playerData.monstersInGardenNext.at(slot) = MonsterRules::GetRandomMonster(slot);
    playerData.monstersInGardenNextIds.at(slot) = NewSlotId("monstersInGardenNextIds");
  }
  SaveManager::AddToSaveQueue("monstersInGardenNext", playerData.monstersInGardenNext);
  SaveManager::AddToSaveQueue("monstersInGardenNextIds", playerData.monstersInGardenNextIds);
}

bool MonsterSets::RefillOneSlot() {
  std::vector<int> caught;
  // Looks at open stages only: with two of them, slots 0 to 4. A negative monster number is passed
  // over.
  for (int slot = 0; slot < Stages::SlotsOf(Stages::UnlockedAt(playerData.playerLevel)); ++slot) {
    if (playerData.monstersInGarden.at(slot) >= 0 && MonsterRules::IsCaughtInOwnGarden(slot)) caught.push_back(slot);
  }
  if (caught.empty()) return false;
  const int slot = Random().Pick(caught);
  SetCurrent(slot, MonsterRules::GetRandomMonster(slot));
  QueueCurrent();
  return true;
}

}  // namespace yumblet
