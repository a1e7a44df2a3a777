#pragma once

#include <string>
#include <vector>

#include "game/data/prize_machine_data.h"

// What the player's state means for the prize machine.
namespace yumblet::PrizeRules {

// The row of the schedule that the machine is at.
const PrizeMachineDataRow& CurrentStep();
// A prize is missing, or the schedule has moved on to a step that asks for new ones.
bool IsDrawDue();
// An item text for each hole. The side holes never all hold gold, and the tutorial's draw is all catch batteries.
std::vector<std::string> DrawPrizes();

bool HasBattery();
// The batteries have run out and the free refill is ready.
bool IsFreeRefillDue();

}  // namespace yumblet::PrizeRules
