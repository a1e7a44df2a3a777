/*
 * Walks through the social windows, the login sheet and a visit to a neighbour as chains of
 * touches, in which the first failed touch stops the rest. Where a window needs time to move, the
 * step runs frames before it returns, so that the caller's next touch finds the screen settled.
 */
#include "support/game/social_steps.h"

#include <gtest/gtest.h>

#include "platform/links.h"
#include "support/game/claw_bot.h"
#include "support/game/garden_steps.h"

namespace yumblet {

bool OpenSocialWindow(GameDriver& game, const std::string& tab) {
  return game.Tap("Btn Social Icon") && game.WaitUntilAtRest() && game.Tap("WSocial/Tab " + tab) &&
         game.WaitUntilAtRest();
}

bool AnswerDialog(GameDriver& game, std::string_view text, std::string_view button) {
  if (!game.RunUntil([&] { return game.IsTextShowing(text); }, 10)) {
    ADD_FAILURE() << "Nothing says: " << text;
    return false;
  }
  // The result of the tap is kept, as the frames after it run either way.
  const bool isAnswered = game.Tap(button);
  game.Run(0.6F);
  return isAnswered;
}

bool FillInLoginSheet(GameDriver& game, const std::string& name, SocialAccount account, bool allowFriends) {
  if (!game.Tap("Name Field")) return false;
  game.Type(name);
  if (!game.Tap("Password Field")) return false;
  // The password follows from the name, so logging in to an existing account later with the same
  // name gives the same one.
  game.Type("the password of " + name);
  return game.Tap(account == SocialAccount::New ? "Create Account Button" : "Log In Button") &&
         game.Tap(allowFriends ? "Allow Button" : "Refuse Button");
}

bool LogInFromSettings(GameDriver& game, const std::string& name, SocialAccount account) {
  return game.Tap("Btn Settings") && game.Tap("Facebook Button") && FillInLoginSheet(game, name, account);
}

std::string CopyInviteLink(GameDriver& game) {
  if (!game.Tap("Tab Invite") || !game.Tap("Copy Button") || !game.Tap("Done Button")) return {};
  game.Run(0.6F);
  // Only the part from the last occurrence of the scheme is returned, without any text before it.
  // The scheme must occur in the clipboard, as substr throws otherwise.
  return game.desktop.clipboard.substr(game.desktop.clipboard.rfind(platform::kLinkScheme));
}

bool CatchForFirstNeighbour(GameDriver& guest, MonsterID monster) {
  const PlayerData& player = SaveManager::playerData;
  // A catch is read from the guest's own experience with the monster. A guest who already has some
  // makes no attempt and gets true.
  const auto isCaught = [monster] { return player.monsters.at(static_cast<size_t>(monster)).exp > 0; };
  if (!OpenSocialWindow(guest) || !guest.Tap("Button Catch") || !AwaitGarden(guest)) return false;
  while (!isCaught() && player.helpTokens > 0) {
    ClawBot(guest).Attempt(0);
    if (!FinishAttempt(guest)) return false;
  }
  if (!isCaught()) ADD_FAILURE() << "The help batteries ran out before the catch";
  return isCaught();
}

}  // namespace yumblet
