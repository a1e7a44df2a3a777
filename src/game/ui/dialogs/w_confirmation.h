#pragma once

#include <string>
#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

class Text;

struct WConfirmationData {
  std::string title;
  std::string description;
  // One of the two runs when the close has finished. Every way out but the confirming button declines.
  Action confirmAction;
  Action declineAction;
  std::string yesBtnText = "Yes";
  std::string noBtnText = "No";
};

// A question with two answers.
class WConfirmation : public Window {
 public:
  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;
  void OnWindowClosed() override;
  void OnButtonClick(std::string_view btnName);

  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> yesBtnText;
  Ref<Text> noBtnText;

 private:
  void Awake() override;

  WConfirmationData data_;
  bool clickedConfirm_ = false;
  bool closeButtonDisabled_ = false;
};

void BuildConfirmationWindow(Node& root, WConfirmation& window);

}  // namespace yumblet
