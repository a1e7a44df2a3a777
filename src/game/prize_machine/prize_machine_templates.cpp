/*
 * Ties one scene name and two window names to the functions that build them. Code that opens one
 * of them by name has to use exactly the same string.
 */
#include "game/prize_machine/prize_machine_templates.h"

#include "engine/scene/scenes.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/w_double_prize.h"
#include "game/prize_machine/w_no_prize_battery.h"

namespace yumblet {

void RegisterPrizeMachine() {
  Scenes::Register("PrizeMachineScene", {.build = BuildPrizeMachineScene, .atlases = {"prize"}});
  RegisterWindow("WNoPrizeBattery", BuildNoPrizeBatteryWindow);
  RegisterWindow("WDoublePrize", BuildDoublePrizeWindow);
}

}  // namespace yumblet
