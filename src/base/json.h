#pragma once

#include <nlohmann/json_fwd.hpp>

namespace yumblet {

// Only the name: a source file that looks inside a value includes <nlohmann/json.hpp> itself.
using Json = nlohmann::json;

}  // namespace yumblet
