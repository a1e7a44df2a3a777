#pragma once

#include <string>
#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

class Image;
class Text;

struct WInfoData {
  std::string title;
  std::string description;
  // Runs when the close has finished, however the window was closed.
  Action closedAction;
  std::string btnText = "OK";
  std::string btnTextureName = "red_button";
};

// A message with one button.
class WInfo : public Window {
 public:
  void InitWithData(const std::any& data) override;
  void OnWindowClosed() override;
  void OnButtonClick(std::string_view btnName);

  Ref<Text> txtTitle;
  Ref<Text> txtMessage;
  Ref<Text> txtBtn;
  Ref<Image> imgBtn;

 private:
  WInfoData data_;
};

void BuildInfoWindow(Node& root, WInfo& window);

}  // namespace yumblet
