/*
 * Ties the garden's names to the functions that build its scene, templates and windows, and hands
 * over to the ravine, the claws and the monsters to register their own.
 */
#include "game/garden/garden_templates.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/garden/alien/alien_controller.h"
#include "game/garden/claw/claw_templates.h"
#include "game/garden/machines/w_buy_missing_runes.h"
#include "game/garden/machines/w_machines.h"
#include "game/garden/ravine/ravine.h"
#include "game/garden/scene/garden_layout.h"
#include "game/garden/windows/w_monster_caught.h"
#include "game/garden/windows/w_respawn_monsters.h"
#include "game/monsters/monster_templates.h"

namespace yumblet {

void RegisterGarden() {
  Scenes::Register("GardenScene", {.build = BuildGardenScene, .atlases = {"garden", "monsters", "guide"}});
  Ravine::RegisterTemplates();
  RegisterClaws();
  RegisterMonsters();
  Templates::Register("alien", BuildAlien);
  Templates::Register("powder_particle", BuildPowderParticle);

  // The names are plain strings, so a misspelt one still compiles; a change here has to be matched
  // wherever the window is asked for by name.
  RegisterWindow("WMonsterCaught", BuildMonsterCaughtWindow);
  RegisterWindow("WRespawnMonsters", BuildRespawnWindow);
  RegisterWindow("WMachines", BuildMachinesWindow);
  RegisterWindow("WBuyMissingRunes", BuildBuyMissingRunesWindow);
}

}  // namespace yumblet
