#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "support/game/game_driver.h"
#include "support/game/playthrough.h"

namespace yumblet {

// Every lesson that the game has, in the order in which a player usually meets them.
inline constexpr std::array kLessons = {
    "intro",          "drone_control",    "monster_power", "catch_batteries", "respawn_monsters",
    "prize_machine",  "refill_batteries", "put_monsters",  "feed_monsters",   "free_feathers",
    "visit_neighbor", "visit_completed",  "upgrades",      "free_claws",      "upgrade_monster"};

// What a player has met so far, carried from one run to the next as a text.
using Lessons = std::set<std::string, std::less<>>;
std::string JoinLessons(const Lessons& lessons);
Lessons SplitLessons(std::string_view text);

// A new player who lives on what the game pays, by touches alone. In one run of the game, once it has booted: whatever
// the player can do today, in each of the three scenes, following every lesson that comes. Each lesson met is added to
// `met` and told to the story under "met" at once, since the run may be killed. Fails the test, and returns false, when
// the game does not follow.
bool PlayADayAsNewcomer(GameDriver& game, Playthrough& story, Lessons& met);

}  // namespace yumblet
