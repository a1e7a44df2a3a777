#pragma once

#include <string_view>
#include <vector>

#include "game/ui/window.h"

namespace yumblet {

class MachineUIController;
class ScrollView;

// Lists the own garden's machines and sells their upgrades. Its data is a bool: whether to open where it was left.
class WMachines : public Window {
 public:
  static void RefreshIfOpen();

  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;
  void OnWindowBeginClose() override;
  void OnWindowClosed() override;

  void Refresh() const;
  // "close".
  void OnButtonClick(std::string_view btnName);
  // A step of a tutorial forbids leaving.
  bool IsCloseButtonDisabled() const { return !Controller().closableByPressingBack; }

  Ref<ScrollView> scrollRect;
  std::vector<Ref<MachineUIController>> uiControllers;

 private:
  void Awake() override;

  void AllowLeaving(bool allow) const;

  static inline float lastScrollPos_ = 1;
};

void BuildMachinesWindow(Node& root, WMachines& window);

}  // namespace yumblet
