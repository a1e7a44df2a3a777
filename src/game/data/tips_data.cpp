/*
 * Holds the hint texts and builds them into rows on first use. The rows keep placeholders such as
 * {UNLOCK_STAGE_2_LVL} unreplaced, so a text taken straight from a row would show the braces to
 * the player. A long hint is written as adjacent literals in parentheses, which the language joins
 * into one cell; a comma between them would make them two cells and break the two-column shape.
 */
#include "game/data/tips_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<2> kSheet = {
  {"id",     "Tips"},
  {"tips1",  "If you have a hard time catching a Monster, consider changing how you grip the monsters"},
  {"tips2",  "Going with the monster's power direction may help reduce the bumping when they try to break free"},
  {"tips3",  "You can swipe down to drop drones faster"},
  {"tips4",  "Tap and hold on Monsters to view some informations"},
  {"tips5",  "Feed your Monsters regularly to get valuable Runes!"},
  {"tips6",  "You can swipe up or down to preview the Stage before dropping your drone"},
  {"tips7",  "Reach level {UNLOCK_STAGE_2_LVL} to unlock Stage 2; which adds 2 more monsters and rarer variety"},
  {"tips8",  "Reach level {UNLOCK_STAGE_3_LVL} to unlock Stage 3; which is where the rarest monsters live"},
  {"tips9",  "Add more neighbors to catch more monsters!"},
  {"tips10", "When you help your neighbor catches a monster, both of you will get it! Sweet, isn't it?"},
  {"tips11", "Consider using stronger claws when you have a hard time catching monsters"},
  {"tips12", "Catch or upgrade monsters to get Experience points to level up!"},
  {"tips13", "You may need different strategy for different monsters; pay attention to their shape and strength"},
  {"tips14", "Tell your friends when a very rare monster appears in your place so they can help you catch it!"},
  {"tips15", "You need (blue) Help Batteries to help catch your neighbor's monsters"},
  {"tips16", "New monsters appear everyday so remember to come back!"},
  {"tips17", ("Play Prize Machine regularly to win (yellow) Catch Batteries; you'll need it to catch stronger "
              "monsters!")},
  {"tips18", "There are {TOTAL_MONSTERS_IDS} monsters in Yumblet right now. More will come soon in the next update!"},
  {"tips19", ("You get free resources when you feed monsters, so remember to swap monsters in your garden "
              "depending on what resources you need")},
};
// clang-format on

}  // namespace

const TipsData& TipsData::Instance() {
  // A local static is initialised once, on the first call, and the reference stays valid until the
  // program's statics are destroyed. The row ids are views into the sheet's literals, which live
  // as long as the program. The heading line is not a row, so the 20 lines give a Count() of 19.
  static const TipsData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
