/*
 * Lists the scenes and their names, which must stay in the same order.
 */
#pragma once

#include "game/core/enum_names.h"

namespace yumblet {

enum class SceneID { InitScene, GardenScene, PrizeMachineScene, HomeScene };
constexpr auto EnumNames(SceneID) { return Names("InitScene", "GardenScene", "PrizeMachineScene", "HomeScene"); }

}  // namespace yumblet
