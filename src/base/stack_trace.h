#pragma once

#include <string>

namespace yumblet {

// The calls that led here, innermost first and one to a line, as offsets that addr2line turns into places in the code.
std::string StackTrace();

}  // namespace yumblet
