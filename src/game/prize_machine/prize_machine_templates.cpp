#include "game/prize_machine/prize_machine_templates.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/camera_fit_screen.h"

namespace yumblet {

void RegisterPrizeMachine() {
  const auto build = [](Node& root) {
    Node& camera = root.AddChild("Main Camera");
    camera.Add<Camera>().background = Color::Hex(0x8fd8f5);
    camera.Add<CameraFitScreen>();
    Core::Instance().menuController->ShowMenuButton();
    Core::Instance().menuController->SetState(MenuState::PrizeMachine);
  };
  Scenes::Register("PrizeMachineScene", {.build = build});
}

}  // namespace yumblet
