#pragma once

#include <optional>
#include <string>

#include "game/economy/currency_types.h"

namespace yumblet {

// An amount of one currency or item.
struct CurrencyData {
  static CurrencyData Of(ItemsSubType subType, int amount = 1);

  // The balance that this item belongs to, if there is one. Names are compared exactly.
  std::optional<ItemsSubType> GetSubType() const;
  std::string GetDisplayName() const;
  std::string GetDescription() const;
  // The name of the item's icon.
  std::string GetTextureName() const;

  bool operator==(const CurrencyData&) const = default;

  CurrencyType type = CurrencyType::None;
  int amount = 0;
  // What follows the colon of the item text, as it was written.
  std::string name;
};

}  // namespace yumblet
