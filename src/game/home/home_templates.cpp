#include "game/home/home_templates.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/camera_fit_screen.h"

namespace yumblet {

void RegisterHome() {
  const auto build = [](Node& root) {
    Node& camera = root.AddChild("Main Camera");
    camera.Add<Camera>().background = Color::Hex(0x8fd8f5);
    camera.Add<CameraFitScreen>();
    Core::Instance().menuController->ShowMenuButton();
    Core::Instance().menuController->SetState(MenuState::HomeSelf);
  };
  Scenes::Register("HomeScene", {.build = build});
}

}  // namespace yumblet
