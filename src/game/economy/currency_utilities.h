#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/currency_data.h"
#include "game/economy/pending_change.h"

namespace yumblet {

// An item text is an amount and a blank (1 when they are left out), a kind, a colon and a name: "25 reg:diamond",
// "token:catch". The kind "reg" takes the currency from the name.
namespace CurrencyUtilities {

// These three throw a std::logic_error for a text that is no item text.
CurrencyData ParseSingle(std::string_view itemText);
std::vector<CurrencyData> Parse(std::string_view itemText);
// Like entries are combined.
std::vector<CurrencyData> Parse(const std::vector<std::string>& itemsText);

// One entry for each type and name, in the order of their first appearance. Sums stop at the limit.
std::vector<CurrencyData> CombineSameItems(const std::vector<CurrencyData>& items);

// The player's balance of the item, or -1 when it has none.
int GetOwnedAmount(const CurrencyData& item);
int GetOwnedAmount(CurrencyType type, std::string_view item);

// Queues the gain of the item, which is to be settled once it is saved. An item without a balance changes nothing.
PendingChange AddToFirebaseSaveQueue(const CurrencyData& item, AcquisitionKind acquisitionType,
                                     TransactionContext context);

}  // namespace CurrencyUtilities

}  // namespace yumblet
