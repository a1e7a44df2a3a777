/*
 * Answers questions about the prize machine from the player's data, items and cooldowns. The
 * counter picks a row of the schedule, and that row's bundle ids feed the draw, one for each hole.
 * Nothing here changes the player's data: DrawPrizes returns its result, and storing it is up to
 * the caller.
 */
#include "game/prize_machine/prize_rules.h"

#include <algorithm>

#include "base/random.h"
#include "game/core/core.h"
#include "game/data/prize_machine_bundle_data.h"
#include "game/economy/items_manager.h"
#include "game/player/cooldown_manager.h"
#include "game/player/save_manager.h"
#include "game/prize_machine/table/prize_table.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

constexpr const char* kCatchBattery = "1 token:catch";
constexpr const char* kFirstJackpot = "10 token:catch";

bool Mentions(std::string_view prize, std::string_view word) { return prize.find(word) != std::string_view::npos; }

// An unknown bundle and a pool emptied by the filter both end in a catch battery. The pool is a
// copy, so the filter leaves the bundle itself as it was.
std::string DrawFrom(const std::string& bundleId) {
  const PrizeMachineBundleDataRow* const bundle = PrizeMachineBundleData::Instance().GetRow(bundleId);
  std::vector<std::string> pool = bundle ? bundle->_Prizes : std::vector<std::string>();
  // Help batteries mean nothing to a player who has yet to meet a neighbour.
  if (playerData.alienMons <= 0) std::erase_if(pool, [](const auto& prize) { return Mentions(prize, "help"); });
  return pool.empty() ? kCatchBattery : Random().Pick(pool);
}

}  // namespace

const PrizeMachineDataRow& PrizeRules::CurrentStep() {
  // A counter beyond the last row throws here.
  return PrizeMachineData::Instance().Rows.at(playerData.prizeMachineCounter);
}

bool PrizeRules::IsDrawDue() {
  // Prizes outlive a step that lacks _ForceUpdate: drawn at 4, they stay at 5 if row 5 has no such
  // flag, and are replaced at 6 if row 6 has it.
  return std::ranges::any_of(playerData.prizeMachinePrizes, &std::string::empty) ||
         (playerData.prizeMachineCounter != playerData.prizeMachinePrizesId && CurrentStep()._ForceUpdate);
}

std::vector<std::string> PrizeRules::DrawPrizes() {
  std::vector<std::string> prizes;
  bool areSidesAllGold = true;
  for (const std::string& bundleId : CurrentStep()._Prizes) {
    // The size before the push is the index of the hole being filled.
    const bool isJackpot = prizes.size() == PrizeTable::kJackpotHole;
    const char* const firstPrize = isJackpot ? kFirstJackpot : kCatchBattery;
    prizes.push_back(TutorialManager::isFirstPrizesSet ? DrawFrom(bundleId) : firstPrize);
    // The jackpot hole counts as gold here, so that only the side holes decide.
    areSidesAllGold &= isJackpot || Mentions(prizes.back(), "gold");
  }
  // Gold in holes 0, 1, 3 and 4 turns hole 4 into a battery, whatever the jackpot is.
  if (areSidesAllGold) prizes.back() = kCatchBattery;
  return prizes;
}

bool PrizeRules::HasBattery() { return Core::Instance().itemsManager->HasAmount(ItemsSubType::PrizeToken, 1); }

bool PrizeRules::IsFreeRefillDue() {
  // A finished cooldown alone is not enough: with even one battery left, no refill is due.
  return !HasBattery() && !Core::Instance().cooldownManager->IsOnCooldown(CooldownID::PrizeTokenRefill);
}

}  // namespace yumblet
