/*
 * Applies an update in two phases. The first gathers the changes into one draft per document,
 * brings the values into stored form through a single Intake, and holds each draft against the
 * access rules and the size limits. The second puts the results. The refusals made here come in
 * the first phase, so an update refused by them has put nothing into the transaction that it may
 * share with other requests.
 */
#include "cloud/service/update.h"

#include <cmath>
#include <map>

#include "cloud/error.h"
#include "cloud/limits.h"
#include "cloud/service/access_rules.h"
#include "cloud/service/layout.h"
#include "cloud/tree.h"

namespace yumblet::cloud {
namespace {

// A profile is small because fifty of them make one answer. The purchases also hold an uploaded log.
size_t MaxDocumentBytes(const std::string& collection) {
  if (collection == kPlayers) return 8 << 10;
  if (collection == kPurchases) return 4 << 20;
  return 512 << 10;
}

void RequireWithinLimit(bool isWithin) {
  if (!isWithin) throw Refusal(kLimitExceeded, "The update is too large or too deep");
}

void RequireValid(bool isValid) {
  if (!isValid) throw Refusal(kInvalidRequest, "The update holds a key or a value that cannot be stored");
}

// Turns the values of one update into their stored form, and weighs them.
class Intake {
 public:
  Json Take(const Json& value, size_t depth) {
    RequireWithinLimit(depth <= kMaxDepth);
    // Each value costs at least 8 bytes, so empty ones count too. {"ab": "xyz"} weighs 8 + 2 for
    // the map and its key and 8 + 3 for the text, 21 in all.
    Weigh(sizeof(int64_t));
    if (value.is_object()) return TakeMap(value, depth);
    if (value.is_array()) return TakeList(value, depth);
    CheckPlainValue(value);
    return value;
  }

 private:
  Json TakeMap(const Json& value, size_t depth) {
    Json map;
    for (const auto& [key, child] : value.get_ref<const Json::object_t&>()) {
      RequireValid(IsValidKey(key));
      Weigh(key.size());
      // A null child is left out, and a map with nothing left in it is itself null, so {"a": {"b":
      // null}} shrinks to null.
      if (Json taken = Take(child, depth + 1); !taken.is_null()) map[key] = std::move(taken);
    }
    return map;
  }

  Json TakeList(const Json& value, size_t depth) {
    Json list = Json::array();
    // Nulls stay in a list, or the entries after them would move up.
    for (const Json& entry : value) list.push_back(Take(entry, depth + 1));
    return list;
  }

  void CheckPlainValue(const Json& value) {
    RequireValid(!value.is_binary() && !value.is_discarded());
    if (value.is_number_float()) RequireValid(std::isfinite(value.get<double>()));
    // Integers have to fit int64_t, so 9223372036854775808 is refused.
    if (value.is_number_unsigned()) RequireValid(std::in_range<int64_t>(value.get<uint64_t>()));
    if (const auto* text = value.get_ptr<const std::string*>()) {
      RequireWithinLimit(text->size() <= kMaxTextBytes);
      Weigh(text->size());
    }
  }

  void Weigh(size_t bytes) { RequireWithinLimit((bytes_ += bytes) <= kMaxUpdateBytes); }

  size_t bytes_ = 0;
};

std::map<DocumentKey, Draft> MakeDrafts(const Json& changes, Documents& documents) {
  RequireValid(changes.is_object());
  RequireWithinLimit(changes.size() <= kMaxUpdateEntries);
  Intake intake;
  std::map<DocumentKey, Draft> drafts;
  for (const auto& [pathText, value] : changes.get_ref<const Json::object_t&>()) {
    const Path path = ParsePath(pathText);
    // One key would name a whole collection; two name a document.
    Permit(path.size() >= 2);
    const DocumentKey key = DocumentOf(path);
    if (!drafts.contains(key)) {
      RequireWithinLimit(drafts.size() < kMaxUpdateDocuments);
      const Json& before = documents.Get(key);
      drafts.emplace(key, Draft{.key = key, .before = before, .after = before});
    }
    Draft& draft = drafts.at(key);
    const auto inside = PathInDocument(path);
    // The depth starts at the path's length, so a value placed three keys down counts from 3.
    // Later changes to the same document build on this draft.
    PlaceAt(draft.after, inside, intake.Take(value, path.size()));
    draft.paths.emplace_back(inside.begin(), inside.end());
  }
  return drafts;
}

}  // namespace

std::set<DocumentKey> ApplyUpdate(const Json& changes, Caller& caller, Documents& documents, DateTime now) {
  // A stranger is turned away before any work is done.
  caller.UserId();
  auto drafts = MakeDrafts(changes, documents);
  std::map<DocumentKey, std::string> texts;
  for (auto& [key, draft] : drafts) {
    CheckWrite(caller, draft, documents, now);
    // Compared only after the access rules, which may set parts of a draft back to what they were,
    // as CheckGardenLog does. A draft that ends up unchanged is neither put nor reported.
    if (draft.after == draft.before) continue;
    const std::string& text = texts[key] = draft.after.dump();
    RequireWithinLimit(text.size() <= MaxDocumentBytes(key.collection));
  }

  std::set<DocumentKey> changed;
  for (const auto& [key, text] : texts) {
    documents.Put(key, std::move(drafts.at(key).after), text);
    changed.insert(key);
  }
  return changed;
}

}  // namespace yumblet::cloud
