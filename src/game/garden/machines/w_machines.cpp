/*
 * Keeps the machine rows current, remembers the scroll position and passes the window's opening
 * and closing on to the tutorial. Tutorial actions come back through the listener set in Awake and
 * lock or unlock leaving.
 */
#include "game/garden/machines/w_machines.h"

#include "engine/canvas/scroll_view.h"
#include "game/core/core.h"
#include "game/garden/machines/machine_ui_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }

}  // namespace

void WMachines::RefreshIfOpen() {
  if (const auto* const window = Core::Instance().windowManager->GetWindowController<WMachines>()) window->Refresh();
}

void WMachines::Awake() {
  Listen(Tutorial().OnTutorialAction, [this](const std::string& action) {
    if (action == "disable_close_window") AllowLeaving(false);
    if (action == "enable_close_window") AllowLeaving(true);
  });
}

void WMachines::InitWithData(const std::any& data) {
  Refresh();
  // The position is static, so it outlives the window that stored it in OnWindowClosed. It is
  // applied a frame after the rows are refreshed.
  if (std::any_cast<bool>(data)) InvokeNextFrame([this] { scrollRect->SetVerticalPosition(lastScrollPos_); });
}

void WMachines::OnWindowOpened() { Tutorial().TriggerTutorial("window_opened"); }

void WMachines::OnWindowBeginClose() { Tutorial().TriggerTutorial("window_begin_close"); }

void WMachines::OnWindowClosed() {
  lastScrollPos_ = scrollRect->VerticalPosition();
  Tutorial().TriggerTutorial("window_closed");
}

void WMachines::Refresh() const {
  for (const Ref<MachineUIController> row : uiControllers) row->Init();
}

void WMachines::OnButtonClick(std::string_view btnName) {
  if (btnName == "close" && !IsCloseButtonDisabled()) Controller().CloseWindow();
}

// One flag serves both ways out: IsCloseButtonDisabled reads closableByPressingBack too. Scrolling
// is locked along with them.
void WMachines::AllowLeaving(bool allow) const {
  Controller().closableByPressingBack = allow;
  scrollRect->SetEnabled(allow);
}

}  // namespace yumblet
