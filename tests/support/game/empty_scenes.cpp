/*
 * Registers one minimal scene under three scene names. The builder runs only when such a scene is
 * built, which is when it reaches for the menu controller.
 */
#include "support/game/empty_scenes.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/camera_fit_screen.h"

namespace yumblet {

void UseEmptyScenes() {
  const auto build = [](Node& root) {
    Node& camera = root.AddChild("Main Camera");
    camera.Add<Camera>();
    camera.Add<CameraFitScreen>();
    const Sprite meadow = "boot_backdrop";
    // Puts the sprite's middle, not its pivot, at the root's origin: a pivot of 0 shifts it back
    // by half its size.
    root.AddChild("Meadow", (meadow->pivot - 0.5F) * meadow->size / kUnitsPerWorldUnit).Add<SpriteRenderer>(meadow);
    Core::Instance().menuController->ShowMenuButton();
    Core::Instance().menuController->SetState(MenuState::HomeSelf);
  };
  for (const SceneID scene : {SceneID::GardenScene, SceneID::PrizeMachineScene, SceneID::HomeScene}) {
    Scenes::Register(std::string(NameOf(scene)), {.build = build});
  }
}

}  // namespace yumblet
