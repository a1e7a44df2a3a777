/*
 * Gives the collection windows their access to the tutorial and lets it switch their closing on
 * and off. ObeyTutorial turns the tutorial's actions into SetClosable calls, which a derived
 * window can extend.
 */
#include "game/home/collection/collection_window.h"

#include "game/core/core.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {

TutorialManager& CollectionWindow::Tutorial() { return *Core::Instance().tutorialManager; }

bool CollectionWindow::IsUpgradeTutorial() { return Tutorial().currentTutorialId == "upgrade_monster"; }

void CollectionWindow::ObeyTutorial() {
  Listen(Tutorial().OnTutorialAction, [this](const std::string& action) {
    // Goes through the virtual method and not straight to the flag, so that an override such as
    // that of WMonsters, which also stops the scrolling, takes effect.
    if (action == "enable_close_window") SetClosable(true);
    if (action == "disable_close_window") SetClosable(false);
  });
}

void CollectionWindow::SetClosable(bool closable) { Controller().closableByPressingBack = closable; }

}  // namespace yumblet
