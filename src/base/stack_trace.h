#pragma once

#include <string>

namespace yumblet {

// The calls that led here, innermost first, as offsets into their program or library, which addr2line reads.
std::string StackTrace();

}  // namespace yumblet
