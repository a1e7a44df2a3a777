/*
 * Wraps a JSON value that copies of a snapshot share, and reads it by child or by type without
 * throwing on a mismatch.
 */
#include "cloud/snapshot.h"

#include <nlohmann/json.hpp>

#include "cloud/selection.h"
#include "cloud/tree.h"

namespace yumblet::cloud {

Snapshot::Snapshot() : Snapshot("", nullptr) {}

Snapshot::Snapshot(std::string key, Json value, std::optional<std::string> orderByChild)
    : key_(std::move(key)),
      value_(std::make_shared<const Json>(std::move(value))),
      orderByChild_(std::move(orderByChild)) {}

bool Snapshot::Exists() const { return !value_->is_null(); }

std::string Snapshot::RawJson() const { return value_->dump(); }

// The child gets no orderByChild, so the query's order applies to this node's own children and not
// to theirs.
Snapshot Snapshot::Child(std::string_view key) const { return {std::string(key), ChildOf(*value_, key)}; }

std::vector<Snapshot> Snapshot::Children() const {
  std::vector<Snapshot> children;
  for (const std::string& key : SelectKeys(*value_, {.orderByChild = orderByChild_})) children.push_back(Child(key));
  return children;
}

// Goes by how the number is stored, not by its worth: 3 yields 3, but 3.0 is a floating-point
// value and yields nothing. AsNumber takes both.
std::optional<int64_t> Snapshot::AsInteger() const {
  return value_->is_number_integer() ? std::optional(value_->get<int64_t>()) : std::nullopt;
}

std::optional<double> Snapshot::AsNumber() const {
  return value_->is_number() ? std::optional(value_->get<double>()) : std::nullopt;
}

std::optional<bool> Snapshot::AsBool() const {
  return value_->is_boolean() ? std::optional(value_->get<bool>()) : std::nullopt;
}

std::optional<std::string> Snapshot::AsText() const {
  return value_->is_string() ? std::optional(value_->get<std::string>()) : std::nullopt;
}

}  // namespace yumblet::cloud
