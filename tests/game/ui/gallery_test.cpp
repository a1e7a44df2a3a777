/*
 * Brings up the game's dialogs, settings windows, menu and tooltips one after another and hands
 * each to the exhibit helper together with the name of a control on it. The windows are closed
 * after each exhibit, so every part of a test opens what it needs anew.
 */
#include "game/core/game_settings.h"
#include "game/ui/global_popup_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/item_info_ui_controller.h"
#include "support/game/exhibit.h"
#include "ui_fixture.h"

namespace yumblet {
namespace {

class UiGallery : public UiTest {
 protected:
  // The debug panel would otherwise be able to appear in the pictures.
  UiGallery() { GameSettings::showDebugPanel = false; }

  void Exhibit(const std::string& name, std::string_view control) {
    ExhibitInAllShapes(game, name, control);
    Windows().CloseAllWindow();
  }
};

TEST_F(UiGallery, Dialogs) {
  Windows().ShowInfo("Name cannot be empty!");
  Exhibit("info", "OK Button");
  // With the info window closed, the back key is what brings up the confirmation.
  game.PressBack();
  Exhibit("confirmation", "Yes Btn");
  Open("WGDPRConsent");
  Exhibit("consent", "Accept Button");
  Open("WReview", false);
  // A star is chosen first, so the window is shown with a rating.
  game.Tap("Star 4");
  Exhibit("review", "Rate Button");
  Core::Instance().globalPopupManager->ShowPopupMessage("Make sure you are connected to the Internet",
                                                        "Connection Error");
  Exhibit("popup", "Popup Button");
}

TEST_F(UiGallery, Settings) {
  Open("WSettings");
  game.Tap("Music Toggle");
  Exhibit("settings", "Privacy Policy Button");
  Open("WSettings");
  game.Tap("Credits Button");
  Exhibit("credits", "OK Button");
  Open("WChangeName");
  game.Type("Pip the Brave");
  Exhibit("change_name", "Done Button");
  Open("WRedeemCode");
  Exhibit("redeem_code", "Redeem Button");
  // The desktop now refuses links, so the tap on the privacy button ends in the message exhibited
  // here.
  game.desktop.canOpenLinks = false;
  Open("WSettings");
  game.Tap("Privacy Policy Button");
  // Must come before Exhibit, which closes the window when it is done.
  ExhibitSmallAndLarge(game, "link_not_opened", "OK Button");
  Exhibit("link_not_opened", "OK Button");
}

TEST_F(UiGallery, MenuAndTooltips) {
  // This state offers Btn Catch, the control the exhibit is given.
  Core::Instance().menuController->SetState(MenuState::PrizeMachine);
  BuildItemInfo(Core::Instance().overlayCanvas->AddChild("Item")).SetItem(CurrencyData::Of(ItemsSubType::SuperClaw, 3));
  game.Tap("Item");
  Tooltips().ShowGotSomethingText("+250", {500, 400}, false, kClear, 36, 5);
  Exhibit("menu", "Btn Catch");
}

}  // namespace
}  // namespace yumblet
