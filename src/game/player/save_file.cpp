#include "game/player/save_file.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace yumblet {
namespace {

namespace fs = std::filesystem;

constexpr int kFormatVersion = 1;

// FNV-1a. It notices accidents and keeps nobody out.
uint64_t Checksum(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

std::string Seal(std::string_view kind, std::string_view body) {
  return fmt::format("yumblet {} {} {:016x}\n{}", kind, kFormatVersion, Checksum(body), body);
}

Json Unseal(const fs::path& path, std::string_view kind) {
  const auto content = ReadFile(path);
  if (!content) throw std::runtime_error("it cannot be read");
  const std::string body = content->substr(content->find('\n') + 1);
  if (*content != Seal(kind, body)) throw std::runtime_error(fmt::format("it is not an intact {} file", kind));
  return Json::parse(body);
}

void SetAside(const fs::path& path) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged{}", path.string(), ++number);
  } while (fs::exists(aside, error));
  fs::rename(path, aside, error);
  if (error) Log::Error("{} could not be set aside: {}", path.string(), error.message());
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
    take(Unseal(path, kind));
    return true;
  } catch (const std::exception& exception) {
    Log::Error("{} does not load: {}", path.string(), exception.what());
    SetAside(path);
    return false;
  }
}

bool SaveFile::Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) Log::Error("{} was not deleted: {}", path.string(), error.message());
  return !error;
}

}  // namespace yumblet
