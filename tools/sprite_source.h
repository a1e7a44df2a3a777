#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace yumblet {

// What a picture's SVG says about its sprite, in the SVG's own coordinates: `size`, `pivot`, `slice` and `shapes`.
// Throws when any of it breaks the rules of assets/README.md.
nlohmann::json DescribeSprite(const std::filesystem::path& svg);

}  // namespace yumblet
