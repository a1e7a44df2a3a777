#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/json.h"

namespace yumblet {

// A file that holds one record: a line with the record's kind, the format's version and a checksum, then the record as
// JSON. Nothing here throws; failures are logged.
namespace SaveFile {

// A failure, a kill or a power cut leaves the old content.
void Write(const std::filesystem::path& path, std::string_view kind, const Json& record);

// Hands the record to `take` and tells whether that went well. A file that is damaged, of another kind or from a later
// format, or whose record makes `take` throw, is renamed so that the next write does not destroy it.
bool Read(const std::filesystem::path& path, std::string_view kind, const std::function<void(const Json&)>& take);

// Whether the file is gone afterwards.
bool Delete(const std::filesystem::path& path);

}  // namespace SaveFile

}  // namespace yumblet
