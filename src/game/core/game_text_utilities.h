#pragma once

#include <string>

namespace yumblet {

namespace GameTextUtilities {

// Fills in the variables, such as "{TOTAL_MONSTERS_IDS}", that a table's text may hold.
std::string ReplaceVariables(std::string text);

}  // namespace GameTextUtilities

}  // namespace yumblet
