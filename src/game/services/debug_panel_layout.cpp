/*
 * Builds the node tree of the developer panel and registers it as a template. BuildPanel adds the
 * controller first, and the pieces then bind themselves to its fields or report button names to
 * it. The frame counter, the log and the body each sit behind a PanelController and start hidden,
 * while the small toggle button stays in view to bring the body in. RegisterServices has to run
 * before BuildDebugPanel, which asks for the template by name.
 */
#include "base/build_info.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "game/core/game_settings.h"
#include "game/services/debug_panel_controller.h"
#include "game/services/fps_counter.h"
#include "game/services/mouse_pointer_controller.h"
#include "game/services/services_templates.h"
#include "game/ui/widgets/panel_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

// Wraps a piece so that it starts hidden and can slide. The distance has to carry the whole piece
// off the screen, so it must grow with the piece's size and its offset from the edge.
Piece Sliding(const Piece& piece, Direction direction, int distance, Ref<PanelController>& controller) {
  return piece.Add<CanvasGroup>().Add<PanelController>(direction, distance).Bind(controller).Hidden();
}

// The btnName must be one of the strings that OnButtonClick compares with; an unknown name only
// plays the sound. The text serves twice, as the label and, after "Debug ", as the node's name.
Piece Command(DebugPanelController& panel, const std::string& text, const char* btnName, Skin skin = Skin::Blue) {
  return TextButton("Debug " + text, text, skin).Size(172, 76).FontSize(28).Reports(panel, btnName);
}

Piece Setting(const std::string& text, Ref<Toggle>& toggle) {
  return Column({Label(text).FontSize(24), Switch("Debug " + text).Bind(toggle)}).Gap(2).Width(172);
}

// The list's bottom left corner is pinned to the dropdown's top left corner, so it grows upwards.
// The body stands at the bottom of the screen, where a list that opened downwards would run out of
// room.
void OpenUpwards(Dropdown& dropdown) {
  dropdown.list->anchorMin = dropdown.list->anchorMax = kTopLeft;
  dropdown.list->pivot = kBottomLeft;
}

// The rows are made equally wide: 244 + 164 + 108 and two gaps of 12 give 540, and so do three
// settings of 172 with their two gaps. Change one width and the others have to follow.
Piece Body(DebugPanelController& panel) {
  const Pieces grant{
      Chooser("Debug Item").Width(244).Set<Dropdown>(OpenUpwards).Bind(panel.addItemDropdown),
      Field("Debug Amount", "Amount").Size(164, 68).Bind(panel.addItemInput),
      Command(panel, "Add", "add", Skin::Green).Width(108),
  };
  const Pieces commands{
      Command(panel, "Log", "debug_text", Skin::Purple),
      Command(panel, "FPS", "fps", Skin::Purple),
      Command(panel, "Respawn", "respawn"),
      Command(panel, "Video", "show_ad"),
      Command(panel, "Offer", "iap_promo"),
      Command(panel, "Reminders", "test_notif"),
  };
  const Pieces settings{
      Setting("Tutorials", panel.tutorialToggle),
      Setting("Unlock All", panel.unlockFeaturesToggle),
      Setting("Ads", panel.showAdsToggle),
  };
  const Pieces rows{
      Row(grant).Gap(12),
      Grid(3, {172, 76}, commands),
      Row(settings).Gap(12),
      CloseButton().Named("Debug Close").Reports(panel, "close"),
  };
  return Dialog("Developer", rows).Named("Body").Gap(18).Pivot(kBottom).Anchor(kBottom, 0, 40);
}

Piece LogOverlay(DebugPanelController& panel) {
  const Piece lines = Paragraph().Named("Log Text").FontSize(19).Tint(kCream).AlignText(kTopLeft);
  // The panel is captured by reference and the page-turning method as a member pointer, so both
  // arrows share this code. The click handler runs long after this function has returned, which
  // works because the panel component lives on the root of the same tree.
  const auto pager = [&panel](const char* name, Sprite icon, void (DebugPanelController::*turn)()) {
    return RoundButton(name, std::move(icon), Skin::Blue, 64).OnClick(panel, [&panel, turn] { (panel.*turn)(); });
  };
  const Pieces pages{
      pager("Previous Page", "icon_arrow_left", &DebugPanelController::OverlayDebugTextPrevPage),
      Caption().FontSize(28).Width(130).Bind(panel.pageText),
      pager("Next Page", "icon_arrow_right", &DebugPanelController::OverlayDebugTextNextPage),
  };
  // Pages count from 1, as in ShowPage, so the text starts at page 1. The close button reports the
  // same name as the Log command, because ToggleOverlay slides an open log out.
  const Pieces parts{
      lines.Stretch({22, 20, 22, 92}).Set<Text>([](Text& text) { text.page = 1; }).Bind(panel.overlayDebugText),
      Row(pages).Anchor(kBottom, 0, 48),
      CloseButton().Named("Close Log").Anchor(kBottomRight, -90, 48).Reports(panel, "debug_text"),
  };
  // The log hangs 12 below the top edge and is 680 tall, so it must move at least 692 to leave the
  // screen; BuildPanel lets it slide 800.
  return Picture("rounded")
      .Named("Log Overlay")
      .Tint(kNight.WithAlpha(0.94F))
      .Size(696, 680)
      .Pivot(kTop)
      .Anchor(kTop, 0, -12)
      .With(parts);
}

Piece FrameCounter() {
  return Picture("pill")
      .Named("FPS Counter")
      .Width(130)
      .Anchor(kRight, -76, 70)
      .With({
          Caption().FontSize(26).Stretch().Add<FpsCounter>(),
      });
}

void BuildPanel(Node& root) {
  // The component must exist before the pieces are made, since they fill its Ref fields, which
  // Start then uses without checking them.
  auto& panel = root.Add<DebugPanelController>();
  const Pieces parts{
      RoundButton("Debug Toggle", "icon_code", Skin::Gray, 44).Anchor(kRight, -22, 0).Reports(panel, "toggle"),
      Sliding(FrameCounter(), Direction::Right, 200, panel.fpsCounterPC),
      Sliding(LogOverlay(panel), Direction::Up, 800, panel.overlayDebugTextPC),
      Sliding(Body(panel), Direction::Down, 700, panel.debugPanelPC),
  };
  Group("Debug Panel", parts).Stretch().Fill(root);
}

}  // namespace

void RegisterServices() { Templates::Register("Debug Panel", BuildPanel); }

DebugPanelController& BuildDebugPanel(Node& parent) {
  if (IsDevelopmentBuild() && GameSettings::showHandAsPointer) {
    // The hand goes under the root of the parent's tree, not under the panel, so switching the
    // panel's node off does not hide the pointer.
    Templates::Instantiate("Tutorial Hand", &parent.Root()).Add<MousePointerController>();
  }
  return *Templates::Instantiate("Debug Panel", &parent).Get<DebugPanelController>();
}

}  // namespace yumblet
