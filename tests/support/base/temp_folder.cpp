/*
 * Makes a uniquely named folder and removes it again, ignoring errors on removal.
 */
#include "support/base/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace yumblet {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "yumblet-XXXXXX";
  // mkdtemp replaces the six X in the string itself, so `pattern` holds the real path afterwards.
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace yumblet
