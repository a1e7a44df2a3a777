#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/json.h"

// The database's view of a JSON value: null is no value, a map is never empty, and a list's keys are its indexes.
namespace yumblet::cloud {

// Each yields null when there is no such node.
const Json& ChildOf(const Json& node, std::string_view key);
const Json& NodeAt(const Json& root, std::span<const std::string> path);

// Replaces the node at the path; null deletes it. A list stays one while only its present entries are replaced.
void PlaceAt(Json& root, std::span<const std::string> path, Json value);

}  // namespace yumblet::cloud
