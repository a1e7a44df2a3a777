/*
 * Boots the game in a fixed order: all templates are registered first, then the hub is created
 * with the platform's services, and the boot scene is loaded last, when everything it may ask for
 * is in place.
 */
#include "game/game.h"

#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/core/init_scene_controller.h"
#include "game/economy/economy_templates.h"
#include "game/garden/garden_templates.h"
#include "game/home/home_templates.h"
#include "game/player/save_manager.h"
#include "game/prize_machine/prize_machine_templates.h"
#include "game/services/services_templates.h"
#include "game/social/social_templates.h"
#include "game/tutorial/tutorial_templates.h"
#include "game/ui/ui_templates.h"

namespace yumblet {

Game::Game(const platform::Services& services, const std::filesystem::path& saveFolder) {
  RegisterInitScene();
  RegisterUi();
  RegisterEconomy();
  RegisterTutorial();
  RegisterServices();
  RegisterGarden();
  RegisterHome();
  RegisterPrizeMachine();
  RegisterSocial();

  // Set before the hub and the boot scene exist, so that neither can touch a save while the folder
  // is still unset.
  SaveManager::SetSaveFolder(saveFolder);
  Core::Create(services);
  Scenes::Load(std::string(NameOf(SceneID::InitScene)));
}

}  // namespace yumblet
