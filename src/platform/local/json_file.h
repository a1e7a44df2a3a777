#pragma once

#include <filesystem>
#include <functional>

#include "base/json.h"

namespace yumblet::platform {

// Calls `read` with the file's content, if there is a file. When that is no JSON, or `read` throws, the file is moved
// aside, so that no later write destroys it, and the log says so.
void ReadJsonFile(const std::filesystem::path& path, const std::function<void(const Json&)>& read);

// Durably, and for the user alone. Tells whether it worked; the log says why not.
bool WriteJsonFile(const std::filesystem::path& path, const Json& content);

}  // namespace yumblet::platform
