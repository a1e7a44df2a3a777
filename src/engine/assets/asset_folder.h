#pragma once

#include <filesystem>

namespace yumblet {

// The folder that holds atlases/, fonts/ and sound/. It is found from the executable's own place, never from the
// working directory. Throws when there is none.
const std::filesystem::path& AssetFolder();

}  // namespace yumblet
