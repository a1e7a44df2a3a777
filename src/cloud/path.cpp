/*
 * Checks the text of keys and splits paths into them. ParsePath trims a slash at either end and
 * splits the rest, and each key must then pass IsValidKey, which leaves the bytes to IsPrintable.
 */
#include "cloud/path.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/strings.h"
#include "cloud/error.h"
#include "cloud/limits.h"

namespace yumblet::cloud {
namespace {

bool IsUtf8(std::string_view text) {
  try {
    // Dumping a string throws for broken UTF-8. Otherwise it yields at least the two quotes, so
    // the result is true.
    return !Json(text).dump().empty();
  } catch (const Json::type_error&) {
    return false;
  }
}

}  // namespace

bool IsPrintable(std::string_view text) {
  bool isAscii = true;
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    // The second block of control characters, U+0080 to U+009F, takes two bytes each.
    if (byte < 0x20 || byte == 0x7f || (previous == 0xc2 && byte < 0xa0)) return false;
    isAscii = isAscii && byte < 0x80;
    previous = byte;
  }
  return isAscii || IsUtf8(text);
}

bool IsValidKey(std::string_view key) {
  return !key.empty() && key.size() <= kMaxKeyBytes && key.find_first_of("/.#$[]") == key.npos && IsPrintable(key);
}

Path ParsePath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return {};
  if (path.ends_with('/')) path.remove_suffix(1);
  // Counted before splitting: n slashes make n + 1 keys, so as many slashes as kMaxDepth are
  // already one key too many.
  if (std::ranges::count(path, '/') >= kMaxDepth) throw Refusal(kLimitExceeded, "The path is too deep");
  Path keys = Split(path, '/');
  if (!std::ranges::all_of(keys, IsValidKey)) throw Refusal(kInvalidRequest, "The path holds a key that is not valid");
  return keys;
}

}  // namespace yumblet::cloud
