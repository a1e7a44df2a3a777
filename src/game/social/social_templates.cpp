/*
 * Ties each window's name to the function that builds it, which makes these windows available by
 * name.
 */
#include "game/social/social_templates.h"

#include "game/garden/log/w_garden_log.h"
#include "game/social/w_connect_fb.h"
#include "game/social/w_social.h"

namespace yumblet {

void RegisterSocial() {
  RegisterWindow("WSocial", BuildSocialWindow);
  RegisterWindow("WConnectFB", BuildConnectWindow);
  RegisterWindow("WGardenLog", BuildGardenLogWindow);
}

}  // namespace yumblet
