/*
 * Reads and writes small JSON files without letting the usual failures reach the caller.
 */
#include "platform/local/json_file.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace yumblet::platform {

void ReadJsonFile(const std::filesystem::path& path, const std::function<void(const Json&)>& read) {
  std::error_code error;
  // `read` is not called for a missing file, so the caller keeps its defaults.
  if (!std::filesystem::exists(path, error)) return;
  try {
    read(Json::parse(ReadFile(path).value_or("")));
  } catch (const std::exception&) {
    // The exception's message quotes the content, which may be a secret.
    Log::Warning("{} is damaged, and is set aside.", path.string());
    SetFileAside(path, "damaged");
  }
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& content) {
  try {
    // Invalid UTF-8 is replaced, because the exception it would otherwise raise is not a
    // system_error and would escape the handler below.
    WriteFileDurably(path, content.dump(2, ' ', false, Json::error_handler_t::replace));
    return true;
  } catch (const std::system_error& error) {
    Log::Error("A file cannot be written: {}", error.what());
    return false;
  }
}

}  // namespace yumblet::platform
