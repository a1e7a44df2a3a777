#pragma once

#include <string>
#include <string_view>

#include "game/monsters/monster_id.h"
#include "support/game/game_driver.h"

// What a player does with other players, by touches. Each step fails the test when it returns false.
namespace yumblet {

// From any scene with the side menu. Ends with that tab filled: "Neighbors", "Requests", "Friends" or "Leaders".
bool OpenSocialWindow(GameDriver& game, const std::string& tab = "Neighbors");
// Waits for a message or a question with that piece of text, and answers it.
bool AnswerDialog(GameDriver& game, std::string_view text, std::string_view button = "WInfo/OK Button");

enum class SocialAccount { New, Existing };

// Fills in the login sheet that has just been asked for, and answers its question about the friends.
bool FillInLoginSheet(GameDriver& game, const std::string& name, SocialAccount account, bool allowFriends = true);
// Through the settings, which stay open under whatever the login brings up.
bool LogInFromSettings(GameDriver& game, const std::string& name, SocialAccount account);

// Taps the invite button of the open neighbours window, and returns the link that the share sheet copies.
std::string CopyInviteLink(GameDriver& game);

// Visits the garden of the first neighbour in the list, and catches the monster of its first slot for its owner,
// trying until it is caught or the help batteries run out.
bool CatchForFirstNeighbour(GameDriver& guest, MonsterID monster);

}  // namespace yumblet
