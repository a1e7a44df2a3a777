/*
 * Hands out the version and kind of build that macros define.
 */
#include "base/build_info.h"

namespace yumblet {

std::string_view Version() { return YUMBLET_VERSION; }

bool IsDevelopmentBuild() { return YUMBLET_DEVELOPMENT; }

}  // namespace yumblet
