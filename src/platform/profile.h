#pragma once

#include <filesystem>
#include <string_view>

namespace yumblet::platform {

inline constexpr const char* kDefaultProfileName = "default";

// "yumblet" in $XDG_DATA_HOME, or in ~/.local/share. Throws std::runtime_error when the user has no home.
std::filesystem::path DefaultDataFolder();

// One player's folders within the data folder. To the cloud, each profile is a device of its own. Folders are made as
// they are asked for, for the user alone; a failure to do so throws std::filesystem::filesystem_error.
class Profile {
 public:
  // Throws std::invalid_argument, with a message for the player, unless the name is 1 to 32 ASCII letters, digits,
  // hyphens and underscores.
  Profile(const std::filesystem::path& dataFolder, std::string_view name);

  const std::filesystem::path& Folder() const { return folder_; }
  // The embedded cloud, which all profiles share.
  const std::filesystem::path& CloudFile() const { return cloudFile_; }
  // Where the saves, sign-ins and purchases go that belong to one cloud, so that playing on another never touches
  // them. The empty address is the embedded cloud's.
  std::filesystem::path DeviceFolder(std::string_view cloudAddress = {}) const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path cloudFile_;
};

}  // namespace yumblet::platform
