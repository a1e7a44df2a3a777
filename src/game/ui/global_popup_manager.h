#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace yumblet {

class Text;

// The one-button message over everything else. It stands outside the window stack: only its button closes it, and
// while it shows the back key does nothing, here or below.
class GlobalPopupManager : public Component {
 public:
  // A popup that is showing takes the new texts and action.
  void ShowPopupMessage(std::string message, std::optional<std::string> title = {}, Action buttonAction = {},
                        std::string buttonText = "Retry", bool closeOnButtonClick = true);
  void OnButtonPressed();

  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Text> btnTxt;

 private:
  Action buttonAction_;
  bool closeOnButtonClick_ = true;
  Subscription backKey_;
};

// Adds the hidden "Global Popup Screen" to the top-layer canvas's root, over its children so far.
GlobalPopupManager& BuildGlobalPopup(Node& canvasRoot);

}  // namespace yumblet
