#include "cloud/service/garden_log_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/strings.h"
#include "cloud/service/layout.h"
#include "cloud/tree.h"

namespace yumblet::cloud {
namespace {

constexpr TimeSpan kClockTolerance = std::chrono::minutes(10);
// A visitor's catch may push out any entry but so many of the newest.
constexpr size_t kProtectedEntries = 24;
constexpr size_t kMaxSlotIdBytes = 64;

using Fields = std::set<std::string>;
const Fields kAllFields = {"claimed", "monsterId", "rodozaz", "slotId"};

// The fields written, by the key of their entry.
std::map<std::string, Fields> WrittenEntries(const Draft& draft) {
  std::map<std::string, Fields> entries;
  for (const Path& path : draft.paths) {
    if (path[0] != kGardenLog) continue;
    Permit(path.size() <= 3);
    entries[path[1]].merge(path.size() == 2 ? Fields(kAllFields) : Fields{path[2]});
  }
  return entries;
}

// Keys are ordered as texts, so a short one such as "L9" would pass for the newest for ever.
bool IsTimely(const std::string& key, DateTime now) {
  const auto ticks = key.starts_with('L') ? ParseNumber<uint64_t>(key.substr(1)) : std::nullopt;
  const int64_t latest = (now + kClockTolerance).ticks;
  return ticks && std::cmp_less_equal(*ticks, latest) && key.substr(1) <= std::to_string(latest);
}

bool IsCatchBy(const Json& entry, const std::string& userId, bool isOwner) {
  const Json& claimed = ChildOf(entry, "claimed");
  const Json& slotId = ChildOf(entry, "slotId");
  return entry.size() == kAllFields.size() && ChildOf(entry, "rodozaz") == userId && claimed.is_boolean() &&
         (isOwner || claimed == false) && ChildOf(entry, "monsterId").is_number_integer() && slotId.is_string() &&
         slotId.get_ref<const std::string&>().size() <= kMaxSlotIdBytes;
}

bool IsProtected(const Json& log, const std::string& key) {
  const auto newest = SelectKeys(log, {.last = kProtectedEntries});
  return std::ranges::find(newest, key) != newest.end();
}

}  // namespace

void CheckGardenLog(const std::string& userId, Draft& draft, DateTime now) {
  const bool isOwner = draft.key.id == userId;
  const Json& oldLog = ChildOf(draft.before, kGardenLog);
  std::vector<std::string> deleted;
  bool sendsCatch = false;
  bool addsCatch = false;

  for (const auto& [key, fields] : WrittenEntries(draft)) {
    const Path path = {kGardenLog, key};
    const Json& before = ChildOf(oldLog, key);
    Json after = NodeAt(draft.after, path);
    if (after.is_null()) {
      deleted.push_back(key);
    } else if (isOwner && fields == Fields{"claimed"}) {
      Permit(ChildOf(after, "claimed").is_boolean());
      if (before.is_null()) PlaceAt(draft.after, path, nullptr);
    } else if (before.is_null()) {
      Permit(IsTimely(key, now) && IsCatchBy(after, userId, isOwner));
      sendsCatch = addsCatch = true;
    } else {
      // A catch that is sent again changes nothing. Above all it does not undo a claim made meanwhile.
      Permit(IsCatchBy(after, userId, isOwner));
      if (fields == kAllFields) after["claimed"] = ChildOf(before, "claimed");
      Permit(after == before);
      PlaceAt(draft.after, path, before);
      sendsCatch = true;
    }
  }

  for (const std::string& key : deleted) {
    Permit(isOwner || (ChildOf(oldLog, key).is_null() ? sendsCatch : addsCatch && !IsProtected(oldLog, key)));
  }
}

}  // namespace yumblet::cloud
