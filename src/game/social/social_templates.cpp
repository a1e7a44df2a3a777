#include "game/social/social_templates.h"

namespace yumblet {

void RegisterSocial() {}

}  // namespace yumblet
