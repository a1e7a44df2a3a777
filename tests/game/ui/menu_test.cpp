/*
 * Checks the side menu in the running game: its buttons lead to other scenes, its state decides
 * which of them show, and its panel slides in and out. Taps go through the real hit test, so a
 * test also proves that nothing covers the button. Sliding takes time, so most checks settle
 * first.
 */
#include "engine/canvas/hit_test.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "support/game/garden_steps.h"
#include "ui_fixture.h"

namespace yumblet {
namespace {

class SideMenu : public UiTest {
 protected:
  static MenuController& Menu() { return *Core::Instance().menuController; }
  static TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }
};

TEST_F(SideMenu, LeadsFromSceneToScene) {
  game.Tap("Btn Prize");
  ASSERT_TRUE(game.WaitForScene(SceneID::PrizeMachineScene));
  EXPECT_FALSE(game.IsShowing("Btn Prize"));
  game.Tap("Btn Catch");
  ASSERT_TRUE(AwaitGarden(game));
  game.Tap("Btn Home");
  EXPECT_TRUE(game.WaitForScene(SceneID::HomeScene));
}

TEST_F(SideMenu, AStateShowsItsButtonsAndAnUnknownOneNone) {
  Menu().SetState(MenuState::PrizeTutorial);
  EXPECT_TRUE(game.IsShowing("Btn Settings") && game.IsShowing("Btn Prize"));
  EXPECT_FALSE(game.IsShowing("Btn Shop") || game.IsShowing("Btn Home"));
  // A value that stands for no state must hide the buttons of the state before it, not leave them.
  Menu().SetState(static_cast<MenuState>(9));
  EXPECT_FALSE(game.IsShowing("Btn Settings") || game.IsShowing("Btn Prize"));
}

TEST_F(SideMenu, SlidesAwayOnlyOnceThePrizesAreSet) {
  TapAndSettle("Menu Button");
  EXPECT_FALSE(game.IsShowing("Btn Shop"));
  TapAndSettle("Menu Button");
  EXPECT_TRUE(game.CanTap("Btn Shop"));

  // The panel is called back 0.1 seconds into its slide. It must end up in place, with the
  // broken-off slide having no late effect.
  Menu().HidePanel(true);
  game.Run(0.1F);
  Menu().ShowPanel();
  Settle();
  EXPECT_TRUE(game.CanTap("Btn Shop"));

  // While this flag is false the menu button no longer slides the panel away, so the shop button
  // stays within reach.
  TutorialManager::isFirstPrizesSet = false;
  TapAndSettle("Menu Button");
  EXPECT_TRUE(game.CanTap("Btn Shop"));
  Menu().HideMenuButton();
  EXPECT_FALSE(game.IsShowing("Btn Shop") || game.IsShowing("Menu Button"));
}

TEST_F(SideMenu, ATapOnTheSceneSlidesThePanelOutAndOneOnThePanelDoesNot) {
  // Searches a column of the screen in steps of 2 for a point where the background itself is hit,
  // not a button on it. This way the test does not depend on the exact layout. The point is copied
  // before the loop steps on.
  std::optional<Vec2> onPanel;
  for (Vec2 spot{52, 180}; spot.y < 1000 && !onPanel; spot.y += 2) {
    const Node* const hit = HitTest(spot);
    if (hit && hit->name == "Menu Panel BG") onPanel = spot;
  }
  ASSERT_TRUE(onPanel.has_value());
  game.TapAt(*onPanel);
  Settle();
  EXPECT_TRUE(game.CanTap("Btn Shop"));

  const Vec2 scene{360, 560};
  // Makes sure the tap reaches the scene; on a piece of interface the checks below would prove
  // nothing.
  ASSERT_EQ(HitTest(scene), nullptr) << "No interface there";
  Menu().DisableMenuButton();
  game.TapAt(scene);
  Settle();
  EXPECT_TRUE(game.IsShowing("Btn Shop")) << "A disabled menu stays";
  Menu().EnableMenuButton();
  game.TapAt(scene);
  Settle();
  EXPECT_FALSE(game.IsShowing("Btn Shop"));
  TapAndSettle("Menu Button");
  EXPECT_TRUE(game.CanTap("Btn Shop"));
}

TEST_F(SideMenu, ATutorialRefusesTheButtonsThatLeadAway) {
  // Sets the id directly, without starting the tutorial, so no bubble or input block can be what
  // stops the taps.
  Tutorial().currentTutorialId = "upgrade_monster";
  for (const char* button : {"Btn Settings", "Btn Shop", "Btn Social Icon", "Btn Prize"}) {
    game.Tap(button);
    game.Step();
    // Each refused tap still gives its one click sound. Taking the sounds on every round keeps
    // those of one button from being counted for the next.
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("pop")) << button;
    EXPECT_FALSE(Core::Instance().isLoadingScene || game.IsShowing("Black BG")) << button;
  }
  // The same settings button works again once no tutorial is named, so the refusal came from the
  // id alone.
  Tutorial().currentTutorialId.clear();
  TapAndSettle("Btn Settings");
  EXPECT_EQ(TopWindow(), "WSettings");
}

}  // namespace
}  // namespace yumblet
