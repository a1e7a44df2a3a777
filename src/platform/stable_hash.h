#pragma once

#include <cstdint>
#include <string_view>

namespace yumblet::platform {

// FNV-1a, which unlike std::hash gives the same number in every build. Not for secrets.
constexpr uint64_t StableHash(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace yumblet::platform
