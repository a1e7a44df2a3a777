/*
 * Shows an entry's tooltip from two texts that Describe fills in. The texts are read when the
 * entry is selected, not when Awake registers the callback, so Describe may come before or after
 * Awake and may be repeated.
 */
#include "game/economy/shop/shop_item_controller.h"

#include "game/core/core.h"
#include "game/monsters/monster_rules.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/widgets/show_tooltip_on_select.h"

namespace yumblet {
namespace {

constexpr float kTooltipWidth = 250;
constexpr float kTooltipOffset = 85;

}  // namespace

void ShopItemController::Awake() {
  ShowTooltipOnSelect(*this, [this] {
    Core::Instance().tooltipManager->ShowTooltip(title_, description_, GetNode().WorldPosition(), false,
                                                 TooltipArrow::BOTTOM, kTooltipWidth, kTooltipOffset);
  });
}

void ShopItemController::Describe(const CurrencyData& item) {
  title_ = item.GetDisplayName();
  description_ = item.GetDescription();
}

void ShopItemController::Describe(PowderTypes powder) {
  description_ = "Attracts rarer monsters; effect applies for the next 3 respawns\n";
  const auto& increases = MonsterRules::powderChanceIncrease.at(static_cast<size_t>(powder));
  for (size_t i = 0; i < increases.size(); ++i) {
    // Column 0 belongs to the rarity value 1, so the value 0 has no line in the tooltip.
    const auto rarity = static_cast<MonsterRarity>(i + 1);
    description_ += fmt::format("\n{} +{}%", MonsterRules::InRarityColor(NameOf(rarity), rarity), increases[i]);
  }
}

}  // namespace yumblet
