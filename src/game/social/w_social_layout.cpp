/*
 * Builds the neighbours window out of kit pieces and ties it to its WSocial. Bind hands the window
 * the nodes it works on later, and Reports gives each button the name it reports. TabOf links a
 * tab's marker in the bar to its panel and rows, so both sides must use the same PlayerIdType.
 */
#include "engine/canvas/toggle.h"
#include "engine/text/text.h"
#include "game/services/notification_icon_controller.h"
#include "game/social/w_social.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// The area that the four panels and the message share.
constexpr Vec2 kWell{616, 780};

// The enum's value is the index, so the kinds of tab must run from 0 to 3; at() throws on others.
WSocial::Tab& TabOf(WSocial& window, PlayerIdType kind) { return window.tabs.at(static_cast<size_t>(kind)); }

Piece TabBar(WSocial& window) {
  const auto tab = [&window](PlayerIdType kind, const std::string& text, std::string btnName) {
    return Tab("Tab " + text, text)
        .Width(130)
        .FontSize(26)
        .Bind(TabOf(window, kind).marker)
        .Reports(window, std::move(btnName));
  };
  const Pieces tabs{
      tab(PlayerIdType::Neighbors, "Neighbors", "neighbours"),
      tab(PlayerIdType::Requests, "Requests", "requests")
          .With({Badge(NotificationID::RequestsTab).Anchor(kTopRight, -20, 0)}),
      tab(PlayerIdType::FbFriends, "Friends", "fb_friends"),
      tab(PlayerIdType::Leaderboards, "Leaders", "leaderboards"),
      Spacer().Flex(),
      Group("Invite", {RoundButton("Tab Invite", "icon_plus", Skin::Green, 68).At(0, 4).Reports(window, "invite")})
          .Size(68, 72),
  };
  // Four tabs of 130, the 68 of the invite button and paddings of 18 and 2 make 608 of the 616
  // units; the spacer takes the other 8. A wider tab would overflow.
  return Row(tabs).Named("Tabs").Width(kWell.x).Pad({18, 0, 2, 0}).Gap(0).Align(kBottom);
}

Piece Panel(WSocial& window, PlayerIdType kind, std::string name) {
  WSocial::Tab& tab = TabOf(window, kind);
  // The column is what gets the rows, while the scroll list around it is what is shown or hidden
  // as the panel.
  const Piece rows = Column().Named("Rows").Gap(6).Pad({8, 10, 16, 8}).StretchChildren().Bind(tab.list);
  return ScrollList(rows).Named(std::move(name)).Stretch().Bind(tab.panel);
}

// It sits a little low, to leave room for the player's own row.
Piece Message(WSocial& window) {
  const Pieces content{
      Icon("icon_neighbours", 132),
      Paragraph().Named("Info Text").Bind(window.infoText),
      TextButton("Login Button", "Log In", Skin::Blue).Width(300).Bind(window.fbLoginBtn).Reports(window, "fb_login"),
  };
  return Column(content).Named("Info Panel").Width(kWell.x - 96).Gap(24).At(0, -36).Bind(window.infoPanel);
}

}  // namespace

void BuildSocialWindow(Node& root, WSocial& window) {
  const Pieces panels{
      Panel(window, PlayerIdType::Neighbors, "Neighbors Panel"),
      Panel(window, PlayerIdType::Requests, "Requests Panel"),
      Panel(window, PlayerIdType::FbFriends, "Friends Panel"),
      Panel(window, PlayerIdType::Leaderboards, "Leaders Panel"),
      Message(window),
  };
  const Pieces content{
      TabBar(window),
      Group("Panels", panels).Size(kWell.x, kWell.y),
      Title().Named("Count Text").FontSize(28).Anchor(kBottom, 0, 56).Bind(window.neighborsInfoText),
      CloseButton().Reports(window, "close"),
  };
  // The 52 units are the two side paddings of 26, which leaves the content exactly the well's
  // width.
  Dialog("Neighbors", content).Width(kWell.x + 52).Pad({26, 72, 26, 82}).Gap(0).AddTo(root);
}

}  // namespace yumblet
