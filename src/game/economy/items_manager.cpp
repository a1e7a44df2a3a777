/*
 * Reads and changes the item balances in the player's state. Add and settled gains both run
 * through Credit, and Subtract is its counterpart for costs; each starts the animation, changes
 * the balance, reports it and then raises OnValueUpdated. The balance shown and the balance that
 * can be spent may differ, because payment checks also take off costs that are still to be
 * settled.
 */
#include "game/economy/items_manager.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/economy/balances.h"
#include "game/economy/currency_data.h"
#include "game/economy/pending_change.h"
#include "game/economy/shop/w_shop.h"
#include "game/player/save_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// Returns a reference into the player's state, so writing to it changes the balance. The range
// check matters because a sub type may be cast from a plain int, as the item panels do.
int& BalanceFor(std::string_view operation, ItemsSubType subType) {
  const int index = static_cast<int>(subType);
  if (index < 0 || index >= Utilities::GetEnumEntries<ItemsSubType>()) {
    throw std::out_of_range(fmt::format("(ItemsManager.{}()) Item type not registered! type: {}", operation, index));
  }
  return Balances::Of(SaveManager::playerData, subType);
}

ShopItem WhereToBuy(ItemsSubType subType) {
  switch (subType) {
    case ItemsSubType::Diamond: return ShopItem::Gems;
    case ItemsSubType::PrizeToken: return ShopItem::PrizeToken;
    case ItemsSubType::CatchToken: return ShopItem::CatchToken;
    case ItemsSubType::HelpToken: return ShopItem::HelpToken;
    case ItemsSubType::SuperClaw: return ShopItem::SuperClaw;
    case ItemsSubType::UltraClaw: return ShopItem::UltraClaw;
    case ItemsSubType::MasterClaw: return ShopItem::MasterClaw;
    // Gold and the five shards have no case of their own and lead to the gold offer.
    default: return ShopItem::Gold;
  }
}

}  // namespace

// One panel slot for each sub type, whose enum value serves as the index in the animation calls.
ItemsManager::ItemsManager() : CurrencyManager(Utilities::GetEnumEntries<ItemsSubType>(), "Items Panel") {}

void ItemsManager::Add(AcquisitionKind acquisitionType, TransactionContext context, ItemsSubType subType, int amount,
                       bool useAnimation, Vec2 fromPosition, bool isWorldPosition) {
  Credit(acquisitionType, context, subType, amount, GetAddLimitedAmount(subType, amount), useAnimation, fromPosition,
         isWorldPosition);
}

void ItemsManager::Credit(AcquisitionKind acquisitionType, TransactionContext context, ItemsSubType subType, int amount,
                          int admitted, bool useAnimation, Vec2 fromPosition, bool isWorldPosition) {
  // Taken first, so an unregistered type throws before anything is animated or reported.
  int& balance = BalanceFor("Add", subType);
  if (useAnimation) {
    AddAnim(amount, fromPosition, isWorldPosition, static_cast<int>(subType), GetTextureNameByType(subType));
  }
  // The balance rises by the admitted part, while the animation and the report use the full
  // amount: a gain of 5 with room for 2 shows 5 and adds 2.
  balance = Utilities::SaturatingAdd(balance, admitted);
  Core::Instance().analyticsManager->ItemAcquired(acquisitionType, context, NameOf(subType), amount, balance);
  // Raised last, so listeners read the new balance.
  OnValueUpdated();
}

void ItemsManager::Subtract(AcquisitionKind acquisitionType, TransactionContext context, ItemsSubType subType,
                            int amount, bool useAnimation) {
  int& balance = BalanceFor("Subtract", subType);
  if (useAnimation) SubtractAnim(amount, static_cast<int>(subType));
  // Widened to 64 bits before the sign is turned, because the lowest int has no positive
  // counterpart in 32 bits.
  balance = Utilities::SaturatingAdd(balance, -int64_t{amount});
  Core::Instance().analyticsManager->ItemSpent(acquisitionType, context, NameOf(subType), amount, balance);
  OnValueUpdated();
}

int ItemsManager::GetAmount(ItemsSubType subType) const { return BalanceFor("GetAmount", subType); }

int ItemsManager::GetSpendableAmount(ItemsSubType subType) const {
  // With 100 shown and an unsettled cost of 30, 70 can be spent, so the same balance cannot pay
  // twice.
  return GetAmount(subType) - PendingChange::Owed(subType);
}

bool ItemsManager::HasAmount(ItemsSubType subType, int amount) const { return GetSpendableAmount(subType) >= amount; }

// Returns false at once when the balance is short, without waiting for the player's answer, so the
// caller has to ask again after a purchase. The window names the spendable amount, which can be
// lower than the number on the panel.
bool ItemsManager::HasAmountShowInsufficientWindow(ItemsSubType subType, int amount) const {
  if (HasAmount(subType, amount)) return true;
  Core::Instance().windowManager->ShowConfirmationWindow(
      "Insufficient balance",
      fmt::format("Current: {0}\nNeeded: {1}\n\n Do you want to open the Shop to buy more?",
                  GetSpendableAmount(subType), amount),
      [subType] { WShop::OpenAt(WhereToBuy(subType)); }, {}, "Shop", "Close");
  return false;
}

int ItemsManager::GetAddLimitedAmount(ItemsSubType subType, int amount) const {
  if (subType != ItemsSubType::PrizeToken) return amount;
  // Room is measured against the saved state, which includes unsettled gains. If the cap were 10,
  // with 7 owned and 2 queued, a gain of 5 would admit 1.
  return std::min(amount, GetMaxValue(subType) - PendingChange::SavedState().prizeTokens);
}

int ItemsManager::GetMaxValue(ItemsSubType subType) const {
  // For items without a cap the largest int stands in, so IsFull stays false below that value.
  return subType == ItemsSubType::PrizeToken ? Constants::MAX_PRIZE_TOKEN : std::numeric_limits<int>::max();
}

// The tooltip points at the middle of the node's rectangle, converted from the node's own space to
// the screen.
void ItemsManager::ShowTooltip(ItemsSubType subType, const Node& at, TooltipArrow tooltipArrow, float width,
                               float tooltipOffset) const {
  Core::Instance().tooltipManager->ShowTooltip(GetDisplayNameByType(subType), GetDescriptionByType(subType),
                                               ScreenTransformOf(at) * at.LocalRect().Center(), false, tooltipArrow,
                                               width, tooltipOffset);
}

std::string ItemsManager::GetTextureNameByType(ItemsSubType subType) {
  return CurrencyData::Of(subType).GetTextureName();
}

std::string ItemsManager::GetDisplayNameByType(ItemsSubType subType) {
  return CurrencyData::Of(subType).GetDisplayName();
}

std::string ItemsManager::GetDescriptionByType(ItemsSubType subType) {
  return CurrencyData::Of(subType).GetDescription();
}

}  // namespace yumblet
