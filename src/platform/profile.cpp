/*
 * Works out where a player's data lives and makes the folders for it. Names that come from outside
 * are checked, or reduced to plain characters and a hash, before they become part of a path. The
 * constructor makes the profile's folder, and DeviceFolder makes one below it for each cloud.
 */
#include "platform/profile.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/stable_hash.h"

namespace yumblet::platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxProfileNameLength = 32;
constexpr size_t kMaxAddressHintLength = 40;

// Spelled out for ASCII, so that the answer does not depend on the locale. With no dots or slashes
// let through, a profile's name stays a single folder.
bool IsPlain(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         letter == '-' || letter == '_';
}

fs::path MakePrivateFolder(fs::path folder) {
  fs::create_directories(folder);
  // Also narrows a folder that existed before. Parents made on the way keep their default
  // permissions.
  fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

// The hint tells a reader which cloud is meant, and the hash keeps addresses apart that give the same hint. A path
// may be a secret, so it is no part of the hint.
std::string FolderNameOf(std::string_view address) {
  while (address.ends_with('/')) address.remove_suffix(1);
  const size_t pathStart = address.find('/', address.find("//") + 2);
  std::string hint(address.substr(0, std::min(pathStart, kMaxAddressHintLength)));
  std::ranges::replace_if(hint, std::not_fn(IsPlain), '_');
  return fmt::format("{}-{:016x}", hint, StableHash(address));
}

std::optional<fs::path> FolderFromEnvironment(const char* variable) {
  const char* const value = std::getenv(variable);
  // An empty or relative value counts as unset.
  return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

}  // namespace

fs::path DefaultDataFolder() {
  if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / "yumblet";
  if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/yumblet";
  throw std::runtime_error("There is no home folder to keep the game's data in.");
}

Profile::Profile(const fs::path& dataFolder, std::string_view name) {
  if (name.empty() || name.size() > kMaxProfileNameLength || !std::ranges::all_of(name, IsPlain)) {
    throw std::invalid_argument(
        fmt::format("A profile's name is 1 to {} letters, digits, hyphens and underscores.", kMaxProfileNameLength));
  }
  // Made absolute once, so a later change of the working directory does not move the profile.
  const fs::path data = fs::absolute(dataFolder);
  folder_ = MakePrivateFolder(data / "profiles" / name);
  cloudFile_ = data / "cloud.sqlite";
}

fs::path Profile::DeviceFolder(std::string_view cloudAddress) const {
  // "embedded" cannot clash with another cloud's folder, whose name ends in a hyphen and at least
  // 16 hex digits.
  return MakePrivateFolder(folder_ / "devices" / (cloudAddress.empty() ? "embedded" : FolderNameOf(cloudAddress)));
}

}  // namespace yumblet::platform
