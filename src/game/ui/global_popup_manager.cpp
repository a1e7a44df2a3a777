/*
 * Fills and shows the message screen, and on a press closes it and runs the stored action.
 */
#include "game/ui/global_popup_manager.h"

#include "engine/input/back_key.h"
#include "engine/text/text.h"

namespace yumblet {

void GlobalPopupManager::ShowPopupMessage(std::string message, std::optional<std::string> title, Action buttonAction,
                                          std::string buttonText, bool closeOnButtonClick) {
  GetNode().SetActive(true);
  // The empty handler swallows the key, and a popup that is already showing keeps the capture it
  // has.
  if (!backKey_) backKey_ = BackKey::Capture([] {});
  titleText->GetNode().Parent()->SetActive(title.has_value());
  titleText->text = title.value_or("");
  messageText->text = std::move(message);
  btnTxt->text = std::move(buttonText);
  buttonAction_ = std::move(buttonAction);
  closeOnButtonClick_ = closeOnButtonClick;
}

void GlobalPopupManager::OnButtonPressed() {
  // Closing comes before the action, so that a message which the action shows stays open.
  if (closeOnButtonClick_) {
    GetNode().SetActive(false);
    backKey_.End();
  }
  // A copy, because the action may show another message.
  if (const Action action = buttonAction_) action();
}

}  // namespace yumblet
