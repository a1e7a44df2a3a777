#pragma once

#include <string>

// The desktop's clipboard, for the main thread. Without a window it is private to the process.
namespace yumblet::Clipboard {

std::string Read();
// Tells whether the desktop took the text.
bool Write(const std::string& text);

}  // namespace yumblet::Clipboard
