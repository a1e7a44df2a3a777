#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace yumblet {

class Dropdown;
class PanelController;
class Text;
class TextField;
class Toggle;

// The developer panel, with its test commands. It shows only in development builds, but exists in all of them, because
// it keeps the end of the log in memory.
class DebugPanelController : public Component {
 public:
  static constexpr int debugTextMaxCharacterCount = 20000;

  // Adds a line to the log in memory.
  void AppendOverlayDebugText(std::string_view text);
  const std::string& DebugText() const { return debugText_; }
  // Uploads the log in memory, in place of the last upload.
  void LogAllDebugTextToServer() const;
  void OverlayDebugTextNextPage();
  void OverlayDebugTextPrevPage();
  // Slides in the log and the panel, unless the panel is hidden.
  void ShowError();

  void OnButtonClick(std::string_view btnName);
  void OnAddItemFilterChanged(int idx);

  Ref<PanelController> debugPanelPC;
  Ref<PanelController> overlayDebugTextPC;
  Ref<Text> overlayDebugText;
  Ref<Text> pageText;
  Ref<PanelController> fpsCounterPC;
  Ref<Toggle> tutorialToggle;
  Ref<Toggle> unlockFeaturesToggle;
  Ref<Toggle> showAdsToggle;
  Ref<Dropdown> addItemDropdown;
  Ref<TextField> addItemInput;

 private:
  void Start() override;
  void Mirror(Toggle& toggle, bool& setting);
  void Grant() const;
  void ToggleOverlay();
  void ShowOverlay();
  void RefreshOverlay();
  void ShowPage(int page);
  void DropOldest(size_t bytes);

  std::string debugText_;
  int characterCount_ = 0;
};

// Makes the template "Debug Panel" under the parent, and the hand as mouse pointer where that is switched on.
DebugPanelController& BuildDebugPanel(Node& parent);

}  // namespace yumblet
