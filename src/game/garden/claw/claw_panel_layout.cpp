/*
 * Lays out the claw drawer from kit pieces and connects it to its controller. BoosterPanel puts a
 * handle and a row of four cards on a dark tray, Entry makes each card, and Wire then finds the
 * arrow and toggles in the built nodes. The lookups go by node name, so a name changed in the
 * layout must change there too.
 */
#include "engine/canvas/toggle.h"
#include "engine/input/selectable.h"
#include "engine/text/text.h"
#include "game/garden/claw/booster_panel_item_controller.h"
#include "game/garden/claw/claw_panel_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

constexpr float kCard = 108;
constexpr float kGap = 10;
constexpr float kHandle = 52;
constexpr float kHeight = 150;
// The tray runs on past the screen's edge, which hides its round end.
constexpr float kOverhang = 40;

Piece Entry(std::string name, Sprite icon, ItemsSubType type) {
  // The normal claw's caption starts as FREE; the others start empty. Both become the Amount text
  // handed to the item controller.
  const Piece count = type == ItemsSubType::Gold ? Caption("FREE").FontSize(24) : Caption().FontSize(30);
  return Picture("card")
      .Named(std::move(name))
      .Size(kCard, 126)
      .With({Picture("card_gold").Named("Chosen").Stretch(), Icon(std::move(icon), 80).At(0, 15),
             count.Named("Amount").Size(kCard - 20, 34).Shrink().At(0, -35)})
      .Add<Selectable>()
      .Do([type](Node& node) {
        node.Add<Toggle>().onMark = node.Child("Chosen");
        node.Add<BoosterPanelItemController>(type).amountText = node.Child("Amount").Get<Text>();
      });
}

void Wire(Node& node) {
  auto& panel = node.Add<ClawPanelController>();
  // Closed, the drawer shifts right by three cards with their gaps, 3 * 118 = 354. Of its 524
  // width, 170 stay in view: the handle, one card and a gap.
  panel.hideXPos = 3 * (kCard + kGap);
  panel.arrowIcon = node.Find("Arrow");
  panel.clawBoosterTG = node.Add<ToggleGroup>();
  for (Toggle* toggle : node.GetAllInChildren<Toggle>()) {
    toggle->group = panel.clawBoosterTG;
    panel.clawBoosterToggles.emplace_back(toggle);
  }
}

}  // namespace

Piece BoosterPanel(float y, Component& owner, Action onHandle) {
  // The normal claw must stay first, because the controller takes the front toggle and saved index
  // 0 for it.
  const Piece entries = Row({
      Entry("Normal Claw Panel", "claw_normal", ItemsSubType::Gold),
      Entry("Super Claw Panel", "claw_super", ItemsSubType::SuperClaw),
      Entry("Ultra Claw Panel", "claw_ultra", ItemsSubType::UltraClaw),
      Entry("Master Claw Panel", "claw_master", ItemsSubType::MasterClaw),
  });
  const Piece handle =
      Group("Booster Slide Button", {Group("Track", {Icon("icon_chevron", 38).Named("Arrow")}).At(-3, 0)});
  return Group("Claw Booster Panel",
               {
                   Picture("panel_dark").Solid().Stretch({0, 0, -kOverhang, 0}),
                   handle.Size(kHandle, kHeight).Pivot(kLeft).Anchor(kLeft).OnClick(owner, std::move(onHandle)),
                   entries.Gap(kGap).Pivot(kLeft).Anchor(kLeft, kHandle, 0),
               })
      .Size(kHandle + 4 * (kCard + kGap), kHeight)
      .Pivot(kBottomRight)
      .Anchor(kBottomRight, 0, y)
      .Do(Wire);
}

}  // namespace yumblet
