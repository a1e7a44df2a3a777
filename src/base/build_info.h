#pragma once

#include <string_view>

namespace yumblet {

// The program's version, as dot-separated numbers.
std::string_view Version();

bool IsDevelopmentBuild();

}  // namespace yumblet
