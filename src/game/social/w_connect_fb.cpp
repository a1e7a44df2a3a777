/*
 * Answers the dialog's "connect" button: the window is closed first, then the login starts.
 */
#include "game/social/w_connect_fb.h"

#include "engine/audio/sound.h"
#include "game/core/core.h"
#include "game/social/facebook_manager.h"

namespace yumblet {

void WConnectFB::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName != "connect") return;
  Controller().CloseWindow();
  Core::Instance().facebookManager->Login();
}

}  // namespace yumblet
