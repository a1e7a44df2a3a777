/*
 * Composes the rich text for one of the player's machines: the description from its data, a
 * heading, and the effect at its present level. DescribeMachine opens a colour tag that the effect
 * functions have to close, so each of their results contains the closing tag. The change an
 * upgrade brings is the next level's value minus the present one.
 */
#include "game/garden/machines/machine_description.h"

#include "game/data/machine_data.h"
#include "game/garden/machine_utilities.h"
#include "game/monsters/monster_rules.h"

namespace yumblet {
namespace {

using namespace MachineUtilities;
using SaveManager::playerData;

std::string TotemEffect(bool isBuilt, bool withNextLevel) {
  const int now = GetMachine1Value(false);
  // Both variants close the heading's colour here, so that the change after them can have its own.
  std::string text = isBuilt ? fmt::format("Reduce monsters' resistance by {0}%</color>", now) : "none</color>";
  if (withNextLevel) text += fmt::format(" <color=blue>+{}%</color>", GetMachine1Value(true) - now);
  return text;
}

std::string RuneStoneEffect(bool isBuilt, bool withNextLevel) {
  const int now = GetMachine2Value(false);
  std::string text = isBuilt ? fmt::format("Spawns spirits randomly up to {0} spirit(s)", now) : "none</color>";
  if (withNextLevel) text += fmt::format(" <color=blue>+{}</color>", GetMachine2Value(true) - now);
  return text;
}

std::string CrystalOrbEffect(bool withNextLevel) {
  const bool hasFeather = playerData.activePowderCount > 0;
  const std::vector<float> now = GetMachine3Value(false);
  // The feather alters the chances shown, while the change below is still worked out from the
  // plain ones.
  const std::vector<float> shown = hasFeather ? MonsterRules::WithPowder(now, playerData.activePowder) : now;

  // With a feather the heading's colour ends early and a green one opens, which the closing tag at
  // the end then matches.
  std::string text = hasFeather ? "</color><#02b229> +Feather Effect:\n" : "";
  for (size_t rarity = 0; rarity < now.size(); ++rarity) {
    text +=
        fmt::format("{}{}: {:g}%", rarity > 0 ? "\n" : "", NameOf(static_cast<MonsterRarity>(rarity)), shown[rarity]);
    if (!withNextLevel) continue;
    const float change = GetMachine3Value(true)[rarity] - now[rarity];
    // A chance going from 40 to 37.5 gives a red -2.50%; no change gives a blue +0.00%.
    text += fmt::format(" <color={}>{:+.2f}%</color>", change < 0 ? "red" : "blue", change);
  }
  return text + "</color>";
}

}  // namespace

std::string DescribeMachine(int machineIdx, bool withNextLevel) {
  const bool isBuilt = playerData.machinesLevel.at(machineIdx) > 0;
  const std::string effect = machineIdx == kTotem       ? TotemEffect(isBuilt, withNextLevel)
                             : machineIdx == kRuneStone ? RuneStoneEffect(isBuilt, withNextLevel)
                                                        : CrystalOrbEffect(withNextLevel);
  return MachineData::Instance().Rows.at(machineIdx)._Description + "\n<#aa38b7>Current Effect:\n" + effect;
}

}  // namespace yumblet
