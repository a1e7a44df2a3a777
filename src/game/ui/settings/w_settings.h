#pragma once

#include <array>
#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

class Image;
class Text;
class Toggle;

// The settings of this device, each written to its file at once, and the ways to the account, the name and support.
class WSettings : public Window {
 public:
  // The values of LocalData::clawControlSetting.
  enum ClawControl { kButton, kGestures, kBoth, kClawControlCount };

  void OnWindowActivated() override;
  void OnButtonClick(std::string_view btnName);

  Ref<Text> nameText;
  Ref<Text> versionText;
  Ref<Text> fbConnectButtonText;
  Ref<Image> fbBtnImg;
  Ref<Node> fbCheckmark;
  Ref<Node> fbWarningButton;
  // The node of each toggle has its picture, and a child "Checkmark".
  std::array<Ref<Toggle>, kClawControlCount> clawControlToggles;
  Ref<Toggle> musicToggle;
  Ref<Toggle> soundToggle;
  Ref<Toggle> notificationsToggle;

 private:
  void Awake() override;

  void OnToggleClawControl(int option, bool value);
  // `apply`, if given, is told whether the setting is off now.
  void BindSwitch(Toggle& toggle, bool& isOff, void (*apply)(bool));
  void RefreshButtonPictures() const;
  void RefreshSocialButton() const;

  bool playToggleSound_ = false;
};

void BuildSettingsWindow(Node& root, WSettings& window);

}  // namespace yumblet
