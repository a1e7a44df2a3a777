#include "engine/assets/atlases.h"

namespace yumblet::Atlases {

AnyTask Preload(std::string_view /*atlas*/) { return {}; }

}  // namespace yumblet::Atlases
