#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace yumblet::cloud {

// A node as it was when it was read. It never changes, is cheap to copy and may go to any thread.
class Snapshot {
 public:
  // A node without a value.
  Snapshot();
  Snapshot(std::string key, Json value, std::optional<std::string> orderByChild = {});

  const std::string& Key() const { return key_; }
  bool Exists() const;
  // Null when the node does not exist.
  const Json& Value() const { return *value_; }
  // Compact JSON text; "null" when the node does not exist.
  std::string RawJson() const;

  // A child that is missing yields a snapshot that does not exist.
  Snapshot Child(std::string_view key) const;
  // In the query's order. A list's children are its entries.
  std::vector<Snapshot> Children() const;

  // Each yields nothing when the node is missing or of another type: `Child("lvl").AsInteger().value_or(1)`.
  std::optional<int64_t> AsInteger() const;
  // Takes whole numbers too.
  std::optional<double> AsNumber() const;
  std::optional<bool> AsBool() const;
  std::optional<std::string> AsText() const;

 private:
  std::string key_;
  std::shared_ptr<const Json> value_;
  std::optional<std::string> orderByChild_;
};

}  // namespace yumblet::cloud
