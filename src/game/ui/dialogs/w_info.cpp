/*
 * Fills the message window from its data, with "Info" in place of an empty title. "ok" and "close"
 * end it alike, and the optional action follows the close.
 */
#include "game/ui/dialogs/w_info.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace yumblet {

void WInfo::InitWithData(const std::any& data) {
  data_ = std::any_cast<WInfoData>(data);
  txtTitle->text = data_.title.empty() ? "Info" : data_.title;
  txtMessage->text = data_.description;
  txtBtn->text = data_.btnText;
  imgBtn->sprite = data_.btnTextureName;
}

void WInfo::OnButtonClick(std::string_view btnName) {
  if (btnName == "close" || btnName == "ok") Controller().CloseWindow();
}

void WInfo::OnWindowClosed() {
  if (data_.closedAction) data_.closedAction();
}

}  // namespace yumblet
