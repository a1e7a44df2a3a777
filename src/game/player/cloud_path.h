#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace yumblet {

// Joins keys into a path: `CloudPath({"players", userId, "fbId"})`. Throws std::invalid_argument unless each is one
// valid key, so that an id from outside can never lead to another node.
std::string CloudPath(std::initializer_list<std::string_view> keys);

}  // namespace yumblet
