/*
 * Swaps the placeholders in a text for their current numbers, one after another, each pass working
 * on the result of the one before.
 */
#include "game/core/game_text_utilities.h"

#include "base/strings.h"
#include "game/core/constants.h"
#include "game/data/monster_data.h"

namespace yumblet {

std::string GameTextUtilities::ReplaceVariables(std::string text) {
  const std::pair<std::string_view, int> variables[] = {
      {"{UNLOCK_STAGE_2_LVL}", Constants::UNLOCK_STAGE_2_LVL},
      {"{UNLOCK_STAGE_3_LVL}", Constants::UNLOCK_STAGE_3_LVL},
      {"{TOTAL_MONSTERS_IDS}", MonsterData::Instance().Count()},
  };
  // A text without placeholders comes back as it was.
  for (const auto& [name, value] : variables) text = ReplaceAll(std::move(text), name, std::to_string(value));
  return text;
}

}  // namespace yumblet
