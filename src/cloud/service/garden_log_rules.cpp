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
// A device keys its catches by the cloud's clock, as it learnt it, so an honest key lies no further ahead than this.
constexpr TimeSpan kHonestLead = std::chrono::seconds(10);
constexpr size_t kMaxSlotIdBytes = 64;

using Fields = std::set<std::string>;
const Fields kAllFields = {kClaimed, kMonsterId, kCatcher, kSlotId};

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

std::optional<uint64_t> TicksOf(const std::string& key) {
  return key.starts_with(kLogKeyLetter) ? ParseNumber<uint64_t>(key.substr(1)) : std::nullopt;
}

// Keys are ordered as texts, so a short one such as "L9" would pass for the newest for ever.
bool IsTimely(const std::string& key, DateTime now) {
  const auto ticks = TicksOf(key);
  const int64_t latest = (now + kClockTolerance).ticks;
  return ticks && std::cmp_less_equal(*ticks, latest) && key.substr(1) <= std::to_string(latest);
}

bool IsAhead(const std::string& key, DateTime now) {
  const auto ticks = TicksOf(key);
  return ticks && std::cmp_greater(*ticks, (now + kHonestLead).ticks);
}

// The log's order is its keys' order, and a visitor may key a catch well ahead of the clock. Were many such entries
// allowed, they would stand above every catch made after them, and the owner's newest catch would be the oldest by key
// and the next one pushed out. So a log holds one visitor's entry ahead of the clock at most, which leaves room for a
// device whose clock runs fast.
void CheckLead(const Json& oldLog, const std::string& key, const std::string& ownerId, DateTime now) {
  if (!IsAhead(key, now)) return;
  Permit(std::ranges::none_of(oldLog.items(), [&](const auto& entry) {
    return IsAhead(entry.key(), now) && ChildOf(entry.value(), kCatcher) != ownerId;
  }));
}

bool IsCatchBy(const Json& entry, const std::string& userId, bool isOwner) {
  const Json& claimed = ChildOf(entry, kClaimed);
  const Json& slotId = ChildOf(entry, kSlotId);
  return entry.size() == kAllFields.size() && ChildOf(entry, kCatcher) == userId && claimed.is_boolean() &&
         (isOwner || claimed == false) && ChildOf(entry, kMonsterId).is_number_integer() && slotId.is_string() &&
         slotId.get_ref<const std::string&>().size() <= kMaxSlotIdBytes;
}

// What a visitor's update does to a log. A catch sent again counts as a catch, but adds nothing.
struct VisitorsWrite {
  size_t added = 0;
  bool sendsCatch = false;
  bool deletesAbsent = false;
  std::vector<std::string> deleted;
};

// As the game's own save does: one catch, and in a full log the oldest entry deleted to make room for it. Only the
// oldest as the log stands may go, so keys set far ahead do not help a visitor to push out anything newer.
void CheckVisitorsWrite(const Json& oldLog, const VisitorsWrite& write) {
  if (!write.sendsCatch) return Permit(write.deleted.empty() && !write.deletesAbsent);
  Permit(write.added <= 1 && write.deleted.size() <= 1);
  if (write.deleted.empty()) return;
  Permit(write.added == 1 && oldLog.size() >= kGardenLogSize && write.deleted.front() == oldLog.begin().key());
}

}  // namespace

void CheckGardenLog(const std::string& userId, Draft& draft, DateTime now) {
  const bool isOwner = draft.key.id == userId;
  const Json& oldLog = ChildOf(draft.before, kGardenLog);
  VisitorsWrite write;

  for (const auto& [key, fields] : WrittenEntries(draft)) {
    const Path path = {kGardenLog, key};
    const Json& before = ChildOf(oldLog, key);
    Json after = NodeAt(draft.after, path);
    if (after.is_null()) {
      // Deleting what is absent changes nothing, for whoever could have deleted it.
      before.is_null() ? void(write.deletesAbsent = true) : write.deleted.push_back(key);
    } else if (isOwner && fields == Fields{kClaimed}) {
      Permit(ChildOf(after, kClaimed).is_boolean());
      if (before.is_null()) PlaceAt(draft.after, path, nullptr);
    } else if (before.is_null()) {
      Permit(IsTimely(key, now) && IsCatchBy(after, userId, isOwner));
      if (!isOwner) CheckLead(oldLog, key, draft.key.id, now);
      ++write.added;
      write.sendsCatch = true;
    } else {
      // A catch that is sent again changes nothing. Above all it does not undo a claim made meanwhile.
      Permit(IsCatchBy(after, userId, isOwner));
      if (fields == kAllFields) after[kClaimed] = ChildOf(before, kClaimed);
      Permit(after == before);
      PlaceAt(draft.after, path, before);
      write.sendsCatch = true;
    }
  }
  if (!isOwner) CheckVisitorsWrite(oldLog, write);
}

}  // namespace yumblet::cloud
