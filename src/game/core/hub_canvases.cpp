/*
 * Builds the hub's two canvases from kit pieces and points the references in Core and its
 * FirebaseManager at the parts. The small functions above the builders each describe one panel,
 * and nothing exists until a canvas fills its root with them. What needs finished nodes, such as
 * the side menu, the curtain's component and the global popup, is added after that.
 */
#include "game/core/hub_canvases.h"

#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/core/loading_curtain.h"
#include "game/player/busy_spinner.h"
#include "game/player/firebase_manager.h"
#include "game/player/wifi_panel.h"
#include "game/ui/global_popup_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/safe_area_panel.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

Piece SafeArea(Ref<Node>& panel) { return Group("Safe Area Panel").Stretch().Add<SafeAreaPanel>().Bind(panel); }

Piece Cover(std::string name, Color color) { return Wash(color).Named(std::move(name)).Stretch().Solid().Hidden(); }

// The hem hangs just below the screen while the curtain is down.
Piece Curtain() {
  // The mask sits on the cloth alone. The hem is its sibling, so the mask does not clip it.
  const Piece cloth = Group("Cloth", {Backdrop("curtain")}).Stretch().Add<Mask>();
  const Piece hem = Wash(kPlum).Named("Hem").Size(4000, 8).Anchor(kBottom).Pivot(kTop);
  return Group("Scene Loading", {cloth, hem}).Stretch().Hidden();
}

Piece SpinnerPanel(Ref<BusySpinner>& spinner) {
  // The cover starts at alpha 0, so it does not darken the screen by itself.
  return Cover("Spinner Panel", kNight.WithAlpha(0))
      .With({Picture("panel_dark").Named("BG").Size(176, 176).With({Picture("spinner").Named("Spinner")})})
      .Add<BusySpinner>()
      .Bind(spinner);
}

Piece NoConnectionPanel(Ref<WifiPanel>& panel) {
  return Cover("Wifi Panel", kClear)
      .With({
          Picture("panel_dark").Size(420, 270).At(0, -260),
          Icon("icon_no_connection", 150).Named("Icon").At(0, -225),
          Caption("Waiting for connection...").FontSize(32).At(0, -342),
      })
      .Add<WifiPanel>()
      .Bind(panel);
}

}  // namespace

Node& BuildOverlayCanvas(Core& core) {
  return Node::Create("Overlay Canvas", nullptr, [&core](Node& root) {
    ScreenCanvas(root.name, kOverlayCanvasOrder, {SafeArea(core.overlayCanvas)}).Fill(root);
    // Has to follow the fill, which binds overlayCanvas, the menu's parent.
    core.menuController = BuildSideMenu(*core.overlayCanvas);
  });
}

// The boot blocks input, and may be behind the curtain, while it asks for consent: so the top layer's windows lie over
// both.
Node& BuildTopLayerCanvas(Core& core) {
  return Node::Create("Top Layer Canvas", nullptr, [&core](Node& root) {
    // Later pieces lie over earlier ones, so their order matters. The firebaseManager has to exist
    // by now, as its spinner and wifiPanel are bound here.
    ScreenCanvas(root.name, kTopLayerCanvasOrder,
                 {
                     Cover("Touch Blocker", kClear),
                     Curtain(),
                     Caption().Named("Loading Text").FontSize(64).Size(600, 200).Hidden(),
                     SafeArea(core.topLayerCanvas),
                     Group("Templates Container").Stretch().Bind(core.templatesContainer),
                     SpinnerPanel(core.firebaseManager->spinner),
                     NoConnectionPanel(core.firebaseManager->wifiPanel),
                 })
        .Fill(root);
    // Both nodes are found by name, so these names have to match those given to the pieces. The
    // text is a sibling of the curtain, not its child, and LoadingCurtain therefore moves and
    // hides it separately.
    root.Child("Scene Loading").Add<LoadingCurtain>().loadingText = root.Child("Loading Text").Get<Text>();
    core.globalPopupManager = BuildGlobalPopup(root);
  });
}

}  // namespace yumblet
