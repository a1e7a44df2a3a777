/*
 * Builds the side menu as a tree of nodes: a column of round buttons on a dark panel, and apart
 * from it the toggle that slides the panel. BuildSideMenu creates the node, and BuildMenu adds the
 * controller to it and binds the controller's references to the pieces. A press goes back to the
 * controller as a name, so the names and slots in the entries have to match those that
 * MenuController knows.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "game/services/notification_icon_controller.h"
#include "game/ui/menu_controller.h"
#include "game/ui/ui_utilities.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// The menu hangs under the balance panels and is 104 units wide.
constexpr Vec2 kToggleAt{52, -138};
// The x is half the menu's width. The panel's pivot is at its top, so the column grows down from
// here however many buttons show.
constexpr Vec2 kPanelAt{52, -176};
constexpr float kButtonSize = 80;
constexpr float kBadgeScale = 0.75F;

struct Entry {
  MenuController::Slot slot;
  const char* nodeName;
  const char* btnName;
  const char* caption;
  const char* icon;
  Skin skin;
  Pieces badges = {};
};

// A button's touches reach over the gaps round it. A tooltip that points at it ends with its selection.
Piece MenuButton(MenuController& menu, const Piece& face, const char* btnName) {
  return face.Reports(menu, btnName).Set<Button>([&menu](Button& button) {
    // The column's gap is 10, so the margins of 8 from two neighbours cover it completely.
    button.touchMargin = 8;
    menu.Listen(button.onDeselect, Utilities::HideTooltip);
  });
}

Piece Mark(NotificationID id) { return Badge(id).Scale(Vec2(kBadgeScale)); }

// The offset leads inwards from the corner, to the right and down.
Piece Counter(NotificationID id) { return CounterBadge(id).Scale(Vec2(kBadgeScale)).Anchor(kTopLeft, 12, -12); }

Piece EntryButton(MenuController& menu, const Entry& entry) {
  const Piece face = RoundButton(entry.nodeName, entry.icon, entry.skin, kButtonSize)
                         .With({Caption(entry.caption).FontSize(18).Anchor(kBottom, 0, 5)})
                         .With(entry.badges);
  return MenuButton(menu, face, entry.btnName).Bind(menu.menuButtons[entry.slot]);
}

Pieces Entries(MenuController& menu) {
  using enum MenuController::Slot;
  using enum NotificationID;
  // The order of the rows is the order in the column. The controller finds a button by its slot,
  // so moving a row does not disturb SetState.
  const Entry entries[] = {
      {kSettings, "Btn Settings", "settings", "SETTINGS", "icon_settings", Skin::Purple},
      {kShop, "Btn Shop", "shop", "SHOP", "icon_shop", Skin::Yellow, {Mark(ShopButton)}},
      {kSocial, "Btn Social Icon", "social", "SOCIAL", "icon_neighbours", Skin::Blue, {Mark(SocialButton)}},
      {kPrizeMachine,
       "Btn Prize",
       "prize_machine",
       "PRIZE",
       "icon_prize_machine",
       Skin::Red,
       {Counter(PrizeMachineButtonBatteries), Mark(PrizeMachineButton)}},
      {kHome, "Btn Home", "home", "HOME", "icon_home", Skin::Green, {Mark(HomeButton)}},
      {kHomeFriend, "Btn Home Friend", "home_friend", "VISIT", "icon_home_friend", Skin::Green},
      {kCatch,
       "Btn Catch",
       "catch",
       "CATCH",
       "icon_garden",
       Skin::Red,
       {Counter(CatchButtonMonsters), Mark(CatchButtonNew)}},
  };
  Pieces buttons;
  for (const Entry& entry : entries) buttons.push_back(EntryButton(menu, entry));
  return buttons;
}

void BuildMenu(Node& root) {
  // The controller has to exist before the pieces, which bind its members and listen through it.
  auto& menu = root.Add<MenuController>();
  const Pieces parts{
      Column({Picture("panel_dark").Named("Menu Panel BG").Stretch().Solid()})
          .With(Entries(menu))
          .Named("Menu Panel")
          .Pad({7, 10, 7, 18})
          .Gap(10)
          .Pivot(kTop)
          .Anchor(kTopLeft, kPanelAt.x, kPanelAt.y)
          .Bind(menu.menuPanelTr),
      MenuButton(menu, RoundButton("Menu Button", "icon_menu", Skin::Purple, 64), "menu")
          .With({Mark(NotificationID::MenuButton)})
          .Anchor(kTopLeft, kToggleAt.x, kToggleAt.y)
          .Bind(menu.toggleButton),
  };
  // One CanvasGroup holds both parts, so disabling the menu stops the toggle as well as the
  // panel's buttons.
  Group("Menu", parts).Stretch().Add<CanvasGroup>().Bind(menu.canvasGroup).Fill(root);
}

}  // namespace

MenuController& BuildSideMenu(Node& safeAreaPanel) {
  return *Node::Create("Menu", &safeAreaPanel, BuildMenu).Get<MenuController>();
}

}  // namespace yumblet
