#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace yumblet {

class CanvasGroup;

// Which buttons the menu shows.
enum class MenuState { HomeSelf, HomeFriend, GardenSelf, GardenFriend, PrizeMachine, PrizeTutorial, OnlySettings };

// The navigation buttons that stay on screen above every game scene.
class MenuController : public Component {
 public:
  // The places in `menuButtons`.
  enum Slot { kSettings, kShop, kSocial, kPrizeMachine, kHome, kHomeFriend, kCatch, kSlotCount };

  static constexpr float MENU_TWEEN_DUR = 0.3F;

  void SetState(MenuState state);

  // Brings the menu back, sliding it in if it was out.
  void ShowMenuButton();
  // Takes it off the screen at once.
  void HideMenuButton();
  // A disabled menu stays in view but does not react.
  void EnableMenuButton();
  void DisableMenuButton();

  // The slides, on game time. Until the first prizes are set the panel goes out only without animation.
  void ShowPanel();
  void HidePanel(bool useAnim);
  bool IsShowing() const { return isShowing_; }

  // "settings", "shop", "social", "prize_machine", "home", "home_friend", "catch" or "menu". A running tutorial
  // refuses those that would lead the player astray.
  void OnButtonClick(std::string_view btnName);

  std::array<Ref<Node>, kSlotCount> menuButtons;
  Ref<Node> menuPanelTr;
  // Slides the panel in and out.
  Ref<Node> toggleButton;
  Ref<CanvasGroup> canvasGroup;

 private:
  void Awake() override;

  void SetOnScreen(bool onScreen);

  bool isShowing_ = true;
  bool hidingPanel_ = false;
  Vec2 initialMenuPanelPos_{0};
};

// Adds the menu to the overlay canvas's safe area.
MenuController& BuildSideMenu(Node& safeAreaPanel);

}  // namespace yumblet
