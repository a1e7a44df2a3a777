/*
 * Stores a JSON record under a header line that is rebuilt and compared on reading. Write seals
 * the record, and Read unseals it before handing it to the caller's function; exceptions from
 * either step end in the log.
 */
#include "game/player/save_file.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "platform/stable_hash.h"

namespace yumblet {
namespace {

namespace fs = std::filesystem;

constexpr int kFormatVersion = 1;

// The checksum notices accidents and keeps nobody out.
std::string Seal(std::string_view kind, std::string_view body) {
  return fmt::format("yumblet {} {} {:016x}\n{}", kind, kFormatVersion, platform::StableHash(body), body);
}

Json Unseal(const fs::path& path, std::string_view kind) {
  const auto content = ReadFile(path);
  if (!content) throw std::runtime_error("it cannot be read");
  // Without a line break, find gives npos and npos + 1 wraps to 0, so the whole content becomes
  // the body and fails the comparison below.
  const std::string body = content->substr(content->find('\n') + 1);
  // Sealing the body again checks kind, version and checksum in one comparison.
  if (*content != Seal(kind, body)) throw std::runtime_error(fmt::format("it is not an intact {} file", kind));
  return Json::parse(body);
}

}  // namespace

void SaveFile::Write(const fs::path& path, std::string_view kind, const Json& record) {
  try {
    // A stray byte in a text must not cost the whole save.
    WriteFileDurably(path, Seal(kind, record.dump(-1, ' ', false, Json::error_handler_t::replace)));
  } catch (const std::exception& exception) {
    Log::Error("{} was not saved: {}", path.string(), exception.what());
  }
}

bool SaveFile::Read(const fs::path& path, std::string_view kind, const std::function<void(const Json&)>& take) {
  try {
    // Runs inside the try, so a record that parses but that the caller rejects by throwing is set
    // aside too.
    take(Unseal(path, kind));
    return true;
  } catch (const std::exception& exception) {
    Log::Error("{} does not load: {}", path.string(), exception.what());
    SetFileAside(path, "damaged");
    return false;
  }
}

bool SaveFile::Delete(const fs::path& path) {
  std::error_code error;
  // A file that does not exist sets no error, so deleting it counts as success.
  fs::remove(path, error);
  if (error) Log::Error("{} was not deleted: {}", path.string(), error.message());
  return !error;
}

}  // namespace yumblet
