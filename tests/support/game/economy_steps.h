#pragma once

#include <string_view>

#include "support/game/game_driver.h"

// What a player does in the shop and at a level-up, by touches. Each step fails the test when it returns false.
namespace yumblet {

// Through the side menu.
bool OpenShop(GameDriver& game);
// Scrolls to the button of something that costs gold or gems, taps it and answers "Yes". Does not wait for the save.
bool BuyInShop(GameDriver& game, std::string_view button);
// Taps the product's button, in the shop or in an offer, and agrees on the store's sheet.
bool BuyFromStore(GameDriver& game, std::string_view productId);
// Runs until the condition holds. `what` names it in the failure.
bool Await(GameDriver& game, std::string_view what, const std::function<bool()>& condition);
// Runs until that window is the top one and has stopped moving.
bool AwaitWindow(GameDriver& game, std::string_view key);

// Offers, hints and the neighbours window: closes them as a player who does not want them does, with the back key
// where it works. The how-to-play picture and a level-up go with a tap.
bool CloseWindows(GameDriver& game);

// Runs until a level-up window takes taps.
bool AwaitLevelUp(GameDriver& game);
// Taps it away, and closes the offer that may follow.
bool DismissLevelUp(GameDriver& game);

}  // namespace yumblet
