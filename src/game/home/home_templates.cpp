/*
 * Ties the home's scene and its four windows to the functions that build them. RegisterHome has to
 * run before other code asks for one by name, such as "WMonsters".
 */
#include "game/home/home_templates.h"

#include "engine/scene/scenes.h"
#include "game/home/collection/w_monsters.h"
#include "game/home/collection/w_monsters_info.h"
#include "game/home/collection/w_upgrade_monster.h"
#include "game/home/w_feed_summary.h"

namespace yumblet {

void RegisterHome() {
  Scenes::Register("HomeScene", {.build = BuildHomeScene, .atlases = {"home", "monsters"}});
  RegisterWindow("WFeedSummary", BuildFeedSummaryWindow);
  RegisterWindow("WMonsters", BuildMonstersWindow);
  RegisterWindow("WMonstersInfo", BuildMonstersInfoWindow);
  RegisterWindow("WUpgradeMonster", BuildUpgradeMonsterWindow);
}

}  // namespace yumblet
