/*
 * Judges reads by path and selection, and writes by comparing a draft's document before and after.
 * CheckRead and CheckWrite pick a rule by the top name of the path, and the helpers either return
 * or throw a Refusal. A write is judged by its paths as well as its result, because a result alone
 * does not show which entries the caller touched.
 */
#include "cloud/service/access_rules.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "cloud/error.h"
#include "cloud/limits.h"
#include "cloud/service/garden_log_rules.h"
#include "cloud/service/layout.h"
#include "cloud/tree.h"

namespace yumblet::cloud {
namespace {

bool IsWholeNumber(const Json& value) { return value.is_number_integer(); }
bool IsText(const Json& value) { return value.is_string(); }
bool IsKeyText(const Json& value) { return value.is_string() && IsValidKey(value.get_ref<const std::string&>()); }

// The type check runs first, so the limit of zero on the number fields is never compared with a
// text.
struct ProfileField {
  bool (*isOfType)(const Json&);
  size_t maxTextBytes = 0;
};

// What the game writes into a profile, and nothing more: fifty profiles make one answer of the leaderboard. A name
// that the game lets a player choose has 20 characters.
const std::map<std::string, ProfileField, std::less<>> kProfileFields = {
    {"dataVersion", {IsWholeNumber}}, {"fbId", {IsKeyText, kMaxKeyBytes}}, {"playerLevel", {IsWholeNumber}},
    {"playerName", {IsText, 256}},    {kPlayerRank, {IsWholeNumber}},
};

// The one selection that may read across all players: ordered by rank, without a start key and
// with a bounded count. Without a count it is refused.
bool IsLeaderboard(const Selection& selection) {
  return selection.orderByChild == kPlayerRank && !selection.startKey && selection.last &&
         *selection.last <= kLeaderboardSize;
}

// The early returns guard the indexing: path[0] needs a path that is not empty, and path[1] one of
// two parts or more.
bool MayRead(const std::string& userId, const Path& path, const Selection& selection) {
  if (path.empty()) return false;
  const std::string& top = path[0];
  if (path.size() == 1) return top == kPlayers && IsLeaderboard(selection);
  if (top == kPlayerPrivate || top == kPurchases) return path[1] == userId;
  // The document as a whole is refused, as its path has only two parts. A reader has to name the
  // log or the inbox.
  if (top == kPlayerPublicWrite) return path.size() > 2 && (path[2] == kGardenLog || path[2] == kInbox);
  return top == kPlayers || top == kPlayerPublicRead || top == kSocialIds;
}

void CheckProfileField(const Json& profile, const std::string& field) {
  const auto known = kProfileFields.find(field);
  // An unknown field is refused even when it is being removed, since this comes before the test
  // for null.
  Permit(known != kProfileFields.end());
  const Json& value = ChildOf(profile, field);
  if (value.is_null()) return;
  Permit(known->second.isOfType(value));
  if (value.is_string() && value.get_ref<const std::string&>().size() > known->second.maxTextBytes) {
    throw Refusal(kLimitExceeded, "The profile holds a text that is too long");
  }
}

void CheckProfile(Caller& caller, const Draft& draft) {
  Permit(draft.key.id == caller.UserId());
  Permit(draft.after.is_object() || draft.after.is_null());
  for (const Path& path : draft.paths) {
    Permit(path.size() <= 1);
    if (path.size() == 1) CheckProfileField(draft.after, path[0]);
  }
  // A profile written whole is judged by each of its fields.
  if (std::ranges::any_of(draft.paths, [](const Path& path) { return path.empty(); })) {
    for (const auto& entry : draft.after.items()) CheckProfileField(draft.after, entry.key());
  }
  const Json& socialId = ChildOf(draft.after, "fbId");
  // An id that stays as it was passes without a look at the caller's own, so a whole profile can
  // be saved again unchanged.
  Permit(socialId.is_null() || socialId == ChildOf(draft.before, "fbId") || socialId == caller.SocialId());
}

// Two people may write an entry. The inbox's owner, whose id is the document's, may remove any of
// them. Others may only set the one under their own id, to one of the three known messages, and
// cannot take it back.
void CheckInboxEntry(const std::string& userId, const Draft& draft, const Path& path) {
  Permit(path.size() == 2);
  const Json& message = NodeAt(draft.after, path);
  if (message.is_null()) return Permit(draft.key.id == userId);
  Permit(path[1] == userId && (message == kInboxPending || message == kInboxAdd || message == kInboxRemove));
}

// A node that is full may still trade one entry for another.
void CheckGrowth(const Draft& draft, const char* node, size_t limit) {
  // The larger of the limit and the old size counts. Were the limit 3, a node with 5 entries could
  // end with 5 or fewer but not with 6.
  if (ChildOf(draft.after, node).size() > std::max(limit, ChildOf(draft.before, node).size())) {
    throw Refusal(kLimitExceeded, "There is no room for another entry");
  }
}

void CheckPublicWrite(const std::string& userId, Draft& draft, DateTime now) {
  for (const Path& path : draft.paths) {
    Permit(path.size() >= 2 && (path[0] == kGardenLog || path[0] == kInbox));
    if (path[0] == kInbox) CheckInboxEntry(userId, draft, path);
  }
  // The sizes are measured last, on the draft as the checks before them leave it.
  CheckGardenLog(userId, draft, now);
  CheckGrowth(draft, kInbox, kMaxInboxEntries);
  CheckGrowth(draft, kGardenLog, kMaxLogEntries);
}

}  // namespace

void CheckRead(Caller& caller, const Path& path, const Selection& selection) {
  // Returns before the caller's user id is asked for, so this path can be read without signing in.
  if (path.size() == 1 && path[0] == kNewestVersion) return;
  Permit(MayRead(caller.UserId(), path, selection));
}

void CheckWrite(Caller& caller, Draft& draft, Documents& documents, DateTime now) {
  const std::string& userId = caller.UserId();
  const auto& [top, id] = draft.key;
  if (top == kPlayers) return CheckProfile(caller, draft);
  // The value has to be the caller's own user id, so an entry cannot be removed here: null is not
  // equal to it.
  if (top == kSocialIds) return Permit(caller.SocialId() == id && draft.after == userId);
  if (top == kPlayerPublicWrite) {
    // Anyone signed in may write to another's document, so the account it belongs to must exist.
    // Otherwise entries could gather under made-up ids.
    Permit(!documents.Get({kAccounts, id}).is_null());
    return CheckPublicWrite(userId, draft, now);
  }
  const bool isPersonal = top == kPlayerPrivate || top == kPlayerPublicRead || top == kPurchases || top == kPlayerDebug;
  Permit(isPersonal && id == userId);
}

}  // namespace yumblet::cloud
