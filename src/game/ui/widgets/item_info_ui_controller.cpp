/*
 * Shows one item as an icon with its amount, and opens a tooltip about it on selection. SetItem
 * stores the item, and the tooltip reads it only when selected, so it describes the latest one.
 */
#include "game/ui/widgets/item_info_ui_controller.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/widgets/show_tooltip_on_select.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

constexpr float kTooltipWidth = 250;
constexpr float kTooltipOffset = 70;

}  // namespace

void ItemInfoUIController::Awake() {
  ShowTooltipOnSelect(*this, [this] {
    // The `false` has the node's position taken as screen pixels, with no camera conversion.
    Core::Instance().tooltipManager->ShowTooltip(itemData.GetDisplayName(), itemData.GetDescription(),
                                                 GetNode().WorldPosition(), false, TooltipArrow::AUTO, kTooltipWidth,
                                                 kTooltipOffset);
  });
}

void ItemInfoUIController::SetItem(CurrencyData item) {
  // `item` is moved from here, so the lines below must read `itemData`.
  itemData = std::move(item);
  Utilities::SetSpriteFitted(*img, itemData.GetTextureName(), imageWidth);
  amountText->text = fmt::format("x{}", itemData.amount);
}

ItemInfoUIController& BuildItemInfo(Node& root, int imageWidth) {
  using namespace kit;
  const auto side = static_cast<float>(imageWidth);
  auto& info = root.Add<ItemInfoUIController>();
  info.imageWidth = imageWidth;
  const Pieces content{
      Icon({}, side).At(0, 14).Bind(info.img),
      Caption().Named("Amount").FontSize(32).Shrink().Size(side + 30, 40).Anchor(kBottom, 0, 18).Bind(info.amountText),
  };
  // A side of 80 gives a group of 104 by 112.
  Group("Item Info", content).Size(side + 24, side + 32).Fill(root);
  return info;
}

}  // namespace yumblet
