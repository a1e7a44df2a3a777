#pragma once

#include <functional>
#include <string>

namespace yumblet::platform {

// Shows a text with a button that calls `copy`, which tells whether it worked.
void OpenShareSheet(const std::string& subject, const std::string& text, std::function<bool()> copy);

}  // namespace yumblet::platform
