#include "support/game/economy_steps.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/economy/experience_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {

bool Await(GameDriver& game, std::string_view what, const std::function<bool()>& condition) {
  if (game.RunUntil(condition, 15)) return true;
  ADD_FAILURE() << "Waited in vain for " << what;
  return false;
}

bool AwaitWindow(GameDriver& game, std::string_view key) {
  const bool isOpen = Await(game, key, [key] {
    const WindowManager& windows = *Core::Instance().windowManager;
    return windows.IsWindowCurrentlyActive(key) &&
           !windows.currentActiveWindow()->Get<WindowController>()->IsTweening();
  });
  game.Run(0.1F);
  return isOpen;
}

bool OpenShop(GameDriver& game) {
  if (!game.CanTap("Btn Shop")) {
    if (!game.Tap("Menu Button")) return false;
    game.Run(0.6F);
  }
  return game.Tap("Btn Shop") && AwaitWindow(game, "WShop");
}

bool BuyInShop(GameDriver& game, std::string_view button) {
  return game.ScrollTo(button) && game.Tap(button) && AwaitWindow(game, "WConfirmation") && game.Tap("Yes Btn") &&
         AwaitWindow(game, "WShop");
}

bool BuyFromStore(GameDriver& game, std::string_view productId) {
  const std::string button = fmt::format("Buy {} Button", productId);
  return (game.CanTap(button) || game.ScrollTo(button)) && game.Tap(button) && game.Tap("Purchase Sheet/Buy Button");
}

// Offers, hints and the neighbours window: a player who does not want them closes them, with the back key where it
// works. The how-to-play picture goes with a tap.
bool CloseWindows(GameDriver& game) {
  // A start after a kill shows the level-up that the last run had earned and not shown.
  if (Core::Instance().experienceManager->IsWLevelUpActive() && !DismissLevelUp(game)) return false;
  const auto isAnyOpen = [&game] {
    return Core::Instance().windowManager->currentActiveWindow() != nullptr || game.IsShowing("Close Offer Button");
  };
  // An offer comes a moment after what brought it on.
  (void)game.RunUntil(isAnyOpen, 2);
  if (game.RunUntil([] { return Scenes::Find("gameplay_flow") != nullptr; }, 0.5F)) {
    game.Run(1.5F);
    game.TapAt(Screen::size / 2.F);
    if (!game.RunUntil([] { return Scenes::Find("gameplay_flow") == nullptr; }, 3)) {
      ADD_FAILURE() << "The how-to-play picture stays";
      return false;
    }
  }
  for (int tries = 0; isAnyOpen(); ++tries) {
    if (tries == 10) {
      ADD_FAILURE() << "A window would not close";
      return false;
    }
    game.Run(0.8F);
    // An offer holds input, so the back key would go unheard.
    if (game.IsShowing("Close Offer Button")) {
      if (!game.Tap("Close Offer Button")) return false;
    } else {
      game.PressBack();
    }
    game.Run(0.8F);
  }
  return true;
}

bool AwaitLevelUp(GameDriver& game) {
  return Await(game, "a level-up", [&game] { return game.IsTextShowing("Tap to continue"); });
}

bool DismissLevelUp(GameDriver& game) {
  if (!AwaitLevelUp(game)) return false;
  const Ref<Node> window = Scenes::Find("level_up");
  game.TapAt(Screen::size / 2.F);
  if (!Await(game, "the level-up to end", [window] { return !window; })) return false;
  // The offer that may follow is loaded first, which can take a moment.
  if (!game.RunUntil([&game] { return game.IsShowing("Close Offer Button"); }, 2)) return true;
  game.Run(0.5F);
  return game.Tap("Close Offer Button");
}

}  // namespace yumblet
