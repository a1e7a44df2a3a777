/*
 * Draws twenty letters and digits from one random source. OrderedKey makes such a key too, then
 * overwrites its first eleven places with a tick count, so that comparing keys as text compares
 * times.
 */
#include "cloud/key_maker.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace yumblet::cloud {
namespace {

// In the order in which they sort.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kKeyLength = 20;
// Enough for any number of ticks.
constexpr size_t kTimeLength = 11;

uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<uint64_t>()(device);
}

}  // namespace

KeyMaker::KeyMaker(std::optional<uint64_t> seed) : random_(seed ? *seed : FreshSeed()) {}

std::string KeyMaker::RandomKey() {
  std::string key(kKeyLength, ' ');
  std::ranges::generate(key, [this] { return random_.Pick(kDigits); });
  return key;
}

std::string KeyMaker::OrderedKey(DateTime now) {
  // A clock at 100 after a last key at 105 yields 106, so the count rises by at least one each
  // time.
  lastTicks_ = std::max(now.ticks, lastTicks_ + 1);
  std::string key = RandomKey();
  uint64_t rest = lastTicks_;
  for (size_t place = kTimeLength; place-- > 0; rest /= kDigits.size()) key[place] = kDigits[rest % kDigits.size()];
  return key;
}

}  // namespace yumblet::cloud
