/*
 * Describes the balance panels as pieces whose Do callbacks fit out a node. The controller is
 * added first, because the pieces of the body are then bound to its fields, through which it later
 * changes the number and animates the body.
 */
#include "game/economy/balance_panels.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/economy/experience_panel_controller.h"
#include "game/economy/items_manager.h"
#include "game/economy/items_panel_controller.h"
#include "platform/kit/keep_clear.h"
#include "platform/kit/kit.h"

namespace yumblet::kit {
namespace {

// A pill that begins under the icon at the panel's left end.
Piece Pill(Pieces content) { return Picture("pill").Named("Pill").Stretch({30, 11, 0, 11}).With(std::move(content)); }

}  // namespace

Piece ItemsPanel(ItemsSubType subType) {
  return Group(fmt::format("{} Panel", NameOf(subType))).Size(kItemsPanelSize.x, kItemsPanelSize.y).Do([=](Node& node) {
    auto& panel = node.Add<ItemsPanelController>(subType);
    // The text's left inset is counted from the pill, which itself starts 30 in, so the text
    // begins 30 + 34 = 64 from the panel's left edge.
    const Piece icon = Icon(ItemsManager::GetTextureNameByType(subType), 64).Named("Image");
    const Piece body =
        Group("Body", {
                          Pill({Caption().FontSize(30).Shrink().Stretch({34, 0, 12, 2}).Bind(panel.text)}),
                          icon.Anchor(kLeft, 32, 0).Bind(panel.image),
                      });
    // The body is a child of its own because the controller scales it when an icon arrives. The
    // panel's own node keeps its scale, which the code that positions temporary panels reads.
    body.Stretch().Bind(panel.body).AddTo(node);
  });
}

// The flag lets gain and cost animations use this panel while a window is open; without it they
// would bring in a temporary one. KeepClear marks the area that temporary panels try not to cover.
Piece ItemsPanelInWindow(ItemsSubType subType) {
  return ItemsPanel(subType)
      .Set<ItemsPanelController>([](auto& panel) { panel.isAboveBlackBG = true; })
      .Add<KeepClear>(KeepClear::Kind::Panel);
}

Piece ExperiencePanel() {
  return Group("Experience Panel").Size(kExperiencePanelSize.x, kExperiencePanelSize.y).Do([](Node& node) {
    auto& panel = node.Add<ExperiencePanelController>();
    const Piece level = Caption().Named("Level Text").FontSize(28).Shrink().Size(42, 36).At(0, -3);
    const Piece body =
        Group("Body", {
                          Pill({
                              Picture("bar_fill_green").Named("Fill").Stretch({20, 5, 5, 5}).Bind(panel.fillBar),
                              Caption().FontSize(27).Shrink().Stretch({40, 0, 12, 2}).Bind(panel.text),
                          }),
                          Icon("exp", 78).Anchor(kLeft, 34, 2).With({level.Bind(panel.levelText)}),
                      });
    body.Stretch().Bind(panel.body).AddTo(node);
  });
}

// The plate is added after the panel's own content, so it has to be made the first sibling to lie
// behind it. Negative insets let it reach beyond the panel's edges.
Piece OnPlate(const Piece& panel) {
  return panel.Do([](Node& node) {
    Picture("row").Named("Plate").Tint(kCream).Stretch({-40, -6, -14, -12}).AddTo(node).SetAsFirstSibling();
  });
}

}  // namespace yumblet::kit
