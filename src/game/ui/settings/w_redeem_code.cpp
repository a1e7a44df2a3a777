/*
 * Puts the focus in the code field on activation and answers a press of "redeem" with a fixed
 * message, without reading the field.
 */
#include "game/ui/settings/w_redeem_code.h"

#include "engine/audio/sound.h"
#include "engine/canvas/text_field.h"
#include "game/core/core.h"
#include "game/ui/window_manager.h"

namespace yumblet {

void WRedeemCode::OnWindowActivated() { codeInput->Focus(); }

void WRedeemCode::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName == "redeem") Core::Instance().windowManager->ShowInfo("Invalid Code!");
}

}  // namespace yumblet
