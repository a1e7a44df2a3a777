#include "game/garden/garden_templates.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/core/core.h"
#include "game/garden/alien/alien_controller.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/camera_fit_screen.h"

namespace yumblet {

void RegisterGarden() {
  const auto build = [](Node& root) {
    Node& camera = root.AddChild("Main Camera");
    camera.Add<Camera>().background = Color::Hex(0x8fd8f5);
    camera.Add<CameraFitScreen>();
    Core::Instance().menuController->ShowMenuButton();
    Core::Instance().menuController->SetState(MenuState::GardenSelf);
  };
  Templates::Register("alien", BuildAlien);
  Scenes::Register("GardenScene", {.build = build});
}

}  // namespace yumblet
