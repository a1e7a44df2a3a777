#include "engine/assets/asset_folder.h"

#include <stdexcept>

namespace yumblet {
namespace {

// Beside the game in a build tree, above its tests and benchmarks, or installed.
constexpr const char* kPlaces[] = {"assets", "../assets", "../share/yumblet"};

std::filesystem::path FindAssetFolder() {
  const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const char* place : kPlaces) {
    if (is_directory(home / place / "atlases")) return canonical(home / place);
  }
  throw std::runtime_error("The game's pictures and sounds are missing: there is no " + (home / kPlaces[0]).string());
}

}  // namespace

const std::filesystem::path& AssetFolder() {
  static const std::filesystem::path folder = FindAssetFolder();
  return folder;
}

}  // namespace yumblet
