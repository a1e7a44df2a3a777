/*
 * Builds the dialog as nested lists of pieces and adds it to the window's root. The connect button
 * reports its name to the window's click handler, while the close button is bound directly to the
 * window's close action.
 */
#include "game/core/constants.h"
#include "game/social/w_connect_fb.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// Fixed widths keep the rows aligned whatever their text: 64 for the icon, 18 for the gap and 400
// for the paragraph make 482.
Piece Benefit(Sprite icon, std::string text) {
  return Row({Icon(std::move(icon), 64), Paragraph(std::move(text)).AlignText(kLeft).Width(400)}).Gap(18);
}

}  // namespace

void BuildConnectWindow(Node& root, WConnectFB& window) {
  const Pieces reward{
      Sunburst(340),
      Picture("gem_pack_2").At(0, 10),
      Caption(fmt::format("+{} Gems", Constants::CONNECT_FB_GET_GEMS)).FontSize(52).At(0, -96),
  };
  const Pieces benefits{
      Benefit("icon_privacy", "Keep your progress safe, on any device"),
      Benefit("icon_neighbours", "Find your friends and catch monsters together"),
  };
  const Pieces content{
      Group("Reward", reward).Size(400, 270),
      Title("Connect with a Yumblet account!").FontSize(40),
      Column(benefits).On("card").Pad({28, 22, 28, 32}).Gap(14),
      TextButton("Connect Button", "Connect", Skin::Blue).Size(360, 100).FontSize(46).Reports(window, "connect"),
      CloseButton().OnClick(window, window.CloseAction()),
  };
  Dialog("Free Gems", content).Gap(20).AddTo(root);
}

}  // namespace yumblet
