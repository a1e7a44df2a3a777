#include "game/ui/settings/claw_settings_controller.h"

#include <array>

#include "engine/canvas/toggle.h"
#include "game/core/core.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {
namespace {

constexpr std::array kDescriptions{
    "Floating button at the bottom of the screen",
    "Swipe down to drop, swipe up to grab & lift",
    "Use both gestures and buttons",
};

}  // namespace

void ClawSettingsController::Awake() {
  Toggle& toggle = *GetNode().Get<Toggle>();
  Listen(toggle.onClick, [this] {
    Core::Instance().tooltipManager->ShowTooltip("", kDescriptions.at(option_), GetNode().WorldPosition(), false);
  });
  Listen(toggle.onDeselect, Utilities::HideTooltip);
}

// The back key closes the window without a touch that would end the selection.
void ClawSettingsController::OnDisable() { Utilities::HideTooltip(); }

}  // namespace yumblet
