#pragma once

#include <string>

namespace yumblet {

// What one of the player's machines is for and what it does now, in rich text. `withNextLevel` adds the change that an
// upgrade would bring.
std::string DescribeMachine(int machineIdx, bool withNextLevel);

}  // namespace yumblet
