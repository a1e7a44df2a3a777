/*
 * Asks the question, remembers the answer in clickedConfirm_ and runs the matching action once the
 * window has closed. It reports opening and confirming to the tutorial manager, whose
 * "disable_close_window" action can in turn disable "no" and the back button.
 */
#include "game/ui/dialogs/w_confirmation.h"

#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {

void WConfirmation::Awake() {
  Listen(Core::Instance().tutorialManager->OnTutorialAction, [this](std::string_view action) {
    if (action != "disable_close_window") return;
    Controller().closableByPressingBack = false;
    closeButtonDisabled_ = true;
  });
}

void WConfirmation::InitWithData(const std::any& data) {
  // Throws std::bad_any_cast if the data is of another type.
  data_ = std::any_cast<WConfirmationData>(data);
  txtTitle->text = data_.title;
  // Hides the title's parent too, so no empty holder remains.
  txtTitle->GetNode().Parent()->SetActive(!data_.title.empty());
  txtDesc->text = data_.description;
  yesBtnText->text = data_.yesBtnText;
  noBtnText->text = data_.noBtnText;
}

void WConfirmation::OnButtonClick(std::string_view btnName) {
  if (btnName == "no" && !closeButtonDisabled_) {
    Controller().CloseWindow();
  } else if (btnName == "yes") {
    // Must be set before the close, because OnWindowClosed reads it.
    clickedConfirm_ = true;
    Controller().CloseWindow();
    Core::Instance().tutorialManager->TriggerTutorial("button_clicked");
  }
}

void WConfirmation::OnWindowOpened() { Core::Instance().tutorialManager->TriggerTutorial("window_opened"); }

void WConfirmation::OnWindowClosed() {
  if (const Action& action = clickedConfirm_ ? data_.confirmAction : data_.declineAction) action();
}

}  // namespace yumblet
