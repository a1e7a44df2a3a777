/*
 * Reads JSON from the cloud as typed values, where a mismatch goes through Reject, which logs the
 * path and yields nullopt. The scalar readers pass that nullopt on, while the list and map readers
 * drop the entry or fill in a default. A child view points into the same JSON as its parent and
 * extends the parent's path for the log.
 */
#include "game/player/cloud_value.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "game/data/monster_data.h"
#include "game/data/monster_rarity_data.h"

namespace yumblet {
namespace {

// Ten years in minutes: more than any wait of the game, and far from overflowing a date.
constexpr float kLongestCooldown = 10 * 365 * 24 * 60;

}  // namespace

// A stored JSON null counts as absent, just like a missing key.
bool CloudValue::Exists() const { return !value_->is_null(); }

CloudValue CloudValue::operator[](std::string_view key) const {
  // Views keep a bare pointer, so the null that stands for a missing child must outlive them all;
  // a local one would dangle.
  static const Json absent;
  if (!value_->is_object()) Reject("a map");
  // On anything but an object find gives end(), so a chain of lookups through a missing branch
  // keeps producing absent views.
  const auto child = value_->find(key);
  return CloudValue(child == value_->end() ? absent : *child, fmt::format("{}/{}", path_, key));
}

std::vector<std::string> CloudValue::Keys() const {
  std::vector<std::string> keys;
  if (value_->is_object()) {
    for (const auto& child : value_->items()) keys.push_back(child.key());
  } else {
    Reject("a map");
  }
  return keys;
}

std::vector<CloudValue> CloudValue::Entries() const {
  std::vector<CloudValue> entries;
  if (value_->is_array()) {
    // The size is read before the append, so the first entry's path ends in /0.
    for (const Json& entry : *value_) entries.emplace_back(entry, fmt::format("{}/{}", path_, entries.size()));
  } else {
    Reject("a list");
  }
  return entries;
}

std::optional<int> CloudValue::Int(ValueRange range) const {
  using Limits = std::numeric_limits<int>;
  // The range is cut to the limits of int before the check, so a stored 3000000000 is refused
  // instead of wrapping when it is narrowed.
  return Long({std::max<int64_t>(range.low, Limits::min()), std::min<int64_t>(range.high, Limits::max())});
}

std::optional<int64_t> CloudValue::Long(ValueRange range) const {
  // The library keeps unsigned numbers apart, and one above the int64_t maximum would wrap in get,
  // so it is refused first. A number written as 5.0 is a float to the library and is refused too.
  const bool fits =
      value_->is_number_unsigned() ? std::in_range<int64_t>(value_->get<uint64_t>()) : value_->is_number_integer();
  if (fits && range.Contains(value_->get<int64_t>())) return value_->get<int64_t>();
  return Reject(fmt::format("a whole number from {} to {}", range.low, range.high));
}

// With a range of 1 to 50, a stored 80 gives 50, and -3 or a text gives 1. The low end must fit in
// an int and not exceed the high one, as std::clamp requires.
int CloudValue::Clamped(ValueRange range) const {
  const int64_t high = std::min<int64_t>(range.high, std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp(Long().value_or(range.low), range.low, high));
}

std::optional<float> CloudValue::Float(float low, float high) const {
  // Both bounds are inclusive and compared as double, so a huge number is refused before it is
  // narrowed to float.
  if (value_->is_number() && value_->get<double>() >= low && value_->get<double>() <= high) return value_->get<float>();
  return Reject(fmt::format("a number from {} to {}", low, high));
}

std::optional<bool> CloudValue::Bool() const {
  if (value_->is_boolean()) return value_->get<bool>();
  return Reject("true or false");
}

std::optional<std::string> CloudValue::Text() const {
  if (value_->is_string()) return value_->get<std::string>();
  return Reject("a text");
}

// A bad entry is replaced, not dropped, so positions hold: [7, "x"] with a low end of 0 and a size
// of 4 gives 7, 0, 0, 0. A list longer than the size is kept whole. The low end must fit in an
// int.
std::vector<int> CloudValue::IntList(ValueRange range, size_t size) const {
  const int fill = static_cast<int>(range.low);
  std::vector<int> list;
  for (const CloudValue& entry : Entries()) list.push_back(entry.Int(range).value_or(fill));
  list.resize(std::max(list.size(), size), fill);
  return list;
}

std::vector<std::string> CloudValue::TextList(size_t size) const {
  std::vector<std::string> list;
  for (const CloudValue& entry : Entries()) list.push_back(entry.Text().value_or(""));
  list.resize(std::max(list.size(), size));
  return list;
}

std::vector<MonsterPlayerData> CloudValue::Monsters(bool clampsLevels) const {
  const MonsterData& table = MonsterData::Instance();
  std::vector<MonsterPlayerData> monsters(table.Count());
  for (const auto& [index, entry] : Numbered('m', table.Count())) {
    const ValueRange levels{.low = 1,
                            .high = MonsterRarityData::Instance().Rows.at(table.Rows[index]._Rarity)._MaxLevel};
    const CloudValue level = entry["lvl"];
    // With a highest level of 30, a stored 35 becomes 30 when clamped and 1 otherwise.
    monsters[index] = {.lvl = clampsLevels ? level.Clamped(levels) : level.Int(levels).value_or(1),
                       .exp = entry["exp"].Int(ValueRange::Count()).value_or(0)};
  }
  return monsters;
}

std::vector<CooldownData> CloudValue::Cooldowns() const {
  std::vector<CooldownData> cooldowns;
  for (const auto& [id, entry] : Numbered('c', Utilities::GetEnumEntries<CooldownID>())) {
    const auto start = entry["startDate"].Long(ValueRange::Ticks());
    // The lower bound is -2 rather than 0 because the daily and monthly markers are stored as
    // durations.
    const auto duration = entry["duration"].Float(MONTHLY_COOLDOWN, kLongestCooldown);
    if (start && duration) cooldowns.push_back({static_cast<CooldownID>(id), DateTime{*start}, *duration});
  }
  return cooldowns;
}

// The nullopt converts to whichever optional the caller returns. A null value logs nothing, so
// fields that were never written stay quiet.
std::nullopt_t CloudValue::Reject(std::string_view expected) const {
  if (Exists()) Log::Warning("The cloud's value at {} is not {}, and counts as absent.", path_, expected);
  return std::nullopt;
}

std::vector<std::pair<int, CloudValue>> CloudValue::Numbered(char prefix, int count) const {
  std::vector<std::pair<int, CloudValue>> children;
  for (const std::string& key : Keys()) {
    // A wrong prefix and an unreadable number both become -1 and fail the range check. With prefix
    // 'm' and a count of 3, "m2" gives 2, while "m3" and "c1" are rejected.
    const int number = key.starts_with(prefix) ? ParseNumber<int>(key.substr(1)).value_or(-1) : -1;
    if (number >= 0 && number < count) {
      children.emplace_back(number, (*this)[key]);
    } else {
      (*this)[key].Reject("under a known key");
    }
  }
  return children;
}

}  // namespace yumblet
