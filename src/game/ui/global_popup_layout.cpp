/*
 * Builds the one-button message as a dark, at first hidden screen under the canvas root, and hands
 * the manager the texts it will fill in.
 */
#include "engine/text/text.h"
#include "game/ui/global_popup_manager.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

GlobalPopupManager& BuildGlobalPopup(Node& canvasRoot) {
  Node& screen =
      Wash(kNight.WithAlpha(0.85F)).Named("Global Popup Screen").Stretch().Solid().Hidden().AddTo(canvasRoot);
  auto& popup = screen.Add<GlobalPopupManager>();
  const Pieces content{
      Icon("icon_warning", 120),
      Paragraph().FontSize(32).Bind(popup.messageText),
      TextButton("Popup Button", "", Skin::Green)
          .Width(300)
          .Bind(popup.btnTxt)
          .OnClick(popup, [&popup] { popup.OnButtonPressed(); }),
  };
  // The manager shows or hides the title through the parent of the text bound here.
  Dialog("", content).Named("Message Panel").Bind(popup.titleText, "Title").AddTo(screen);
  return popup;
}

}  // namespace yumblet
