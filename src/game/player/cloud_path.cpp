/*
 * Tests every key before joining any of them, so one bad id throws and no partly built path comes
 * back.
 */
#include "game/player/cloud_path.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "cloud/path.h"

namespace yumblet {

std::string CloudPath(std::initializer_list<std::string_view> keys) {
  if (!std::ranges::all_of(keys, cloud::IsValidKey)) throw std::invalid_argument("An id is not a valid cloud key.");
  return fmt::format("{}", fmt::join(keys, "/"));
}

}  // namespace yumblet
