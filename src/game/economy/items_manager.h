#pragma once

#include <string>

#include "game/economy/currency_manager.h"
#include "game/economy/currency_types.h"
#include "game/economy/transaction_context.h"

namespace yumblet {

enum class TooltipArrow;

// Answers for the thirteen balances of the player's state, and shows and reports every change of them.
class ItemsManager : public CurrencyManager {
 public:
  ItemsManager();

  // These two change memory alone. A change that is saved is a PendingChange instead.
  void Add(AcquisitionKind acquisitionType, TransactionContext context, ItemsSubType subType, int amount,
           bool useAnimation, Vec2 fromPosition = Vec2(0), bool isWorldPosition = true);
  // The caller has made sure that the amount is owned.
  void Subtract(AcquisitionKind acquisitionType, TransactionContext context, ItemsSubType subType, int amount,
                bool useAnimation);

  // The balance that the player sees.
  int GetAmount(ItemsSubType subType) const;
  // Whether the player can pay that much. What a saved cost has claimed already does not count.
  bool HasAmount(ItemsSubType subType, int amount) const;
  // As HasAmount, but offers the shop when the balance is short.
  bool HasAmountShowInsufficientWindow(ItemsSubType subType, int amount) const;

  // The part of the amount that fits under the cap.
  int GetAddLimitedAmount(ItemsSubType subType, int amount) const;
  int GetMaxValue(ItemsSubType subType) const;
  bool IsFull(ItemsSubType subType) const { return GetAmount(subType) >= GetMaxValue(subType); }

  // Shows the item's name and description beside the node, until the tooltip is hidden.
  void ShowTooltip(ItemsSubType subType, const Node& at, TooltipArrow tooltipArrow, float width = 250,
                   float tooltipOffset = 40) const;

  static std::string GetTextureNameByType(ItemsSubType subType);
  static std::string GetDisplayNameByType(ItemsSubType subType);
  static std::string GetDescriptionByType(ItemsSubType subType);

 private:
  friend class PendingChange;

  // Shows and reports `amount`, and raises the balance by `admitted`.
  void Credit(AcquisitionKind acquisitionType, TransactionContext context, ItemsSubType subType, int amount,
              int admitted, bool useAnimation, Vec2 fromPosition, bool isWorldPosition);
  int GetSpendableAmount(ItemsSubType subType) const;
};

}  // namespace yumblet
