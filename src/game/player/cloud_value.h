#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "game/player/cooldown_data.h"
#include "game/player/monster_player_data.h"
#include "game/player/value_range.h"

namespace yumblet {

// A tolerant view of a value from the cloud, which any player may have written. Nothing here throws: a value of the
// wrong type or out of range is logged as a warning and counts as absent.
//
//   const int level = CloudValue(profile)["playerLevel"].Int(ValueRange::PlayerLevel()).value_or(1);
class CloudValue {
 public:
  // The value must outlive the view. The path only names it in the log.
  explicit CloudValue(const Json& value, std::string path = "") : value_(&value), path_(std::move(path)) {}

  bool Exists() const;
  // A child, which need not exist.
  CloudValue operator[](std::string_view key) const;
  // The keys of a map in their order, and the entries of a list.
  std::vector<std::string> Keys() const;
  std::vector<CloudValue> Entries() const;

  std::optional<int> Int(ValueRange range = {}) const;
  std::optional<int64_t> Long(ValueRange range = {}) const;
  // A whole number brought into the range. An absent one reads as the low end.
  int Clamped(ValueRange range) const;
  // A whole or fractional number.
  std::optional<float> Float(float low, float high) const;
  std::optional<bool> Bool() const;
  std::optional<std::string> Text() const;

  // Lists of at least `size` entries. An absent entry reads as the low end of the range, or as an empty text.
  std::vector<int> IntList(ValueRange range, size_t size = 0) const;
  std::vector<std::string> TextList(size_t size = 0) const;

  // A "monsters" map, as one entry for every monster. A level beyond its monster's range counts as absent, unless
  // `clampsLevels`, which brings it within the range: for another player's monsters, which are only shown.
  std::vector<MonsterPlayerData> Monsters(bool clampsLevels = false) const;
  // A "cooldowns" map, without its incomplete entries.
  std::vector<CooldownData> Cooldowns() const;

  // Logs that the value, if there is one, is not what was expected.
  std::nullopt_t Reject(std::string_view expected) const;

 private:
  // The children whose keys are the prefix and a number below `count`, each with that number.
  std::vector<std::pair<int, CloudValue>> Numbered(char prefix, int count) const;

  const Json* value_;
  std::string path_;
};

}  // namespace yumblet
