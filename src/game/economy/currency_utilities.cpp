/*
 * Turns item texts into CurrencyData and links such items to the player's balances. Both Parse
 * overloads go through ParseSingle, and the list form then merges like entries. The functions that
 * touch balances first ask the item for its sub type, and an item without one gets a neutral
 * answer, not an error.
 */
#include "game/economy/currency_utilities.h"

#include <fmt/core.h>

#include "game/core/utilities.h"
#include "game/economy/balances.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

int ParseAmount(std::string_view text) {
  // One leading plus is dropped, so "+25" is read as 25. In "+-5" the plus stays, because dropping
  // it would leave "-5", which reads as a number.
  const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
  if (const auto amount = ParseNumber<int>(text.substr(hasPlus ? 1 : 0))) return *amount;
  throw std::invalid_argument(fmt::format("\"{}\" is not an amount.", text));
}

}  // namespace

CurrencyData CurrencyUtilities::ParseSingle(std::string_view itemText) {
  int amount = 1;
  // "25 reg:diamond" is cut at its first blank into the amount 25 and "reg:diamond". Without a
  // blank the amount stays 1.
  if (const size_t blank = itemText.find(' '); blank != std::string_view::npos) {
    amount = ParseAmount(itemText.substr(0, blank));
    itemText.remove_prefix(blank + 1);
  }
  const size_t colon = itemText.find(':');
  if (colon == std::string_view::npos) throw std::out_of_range(fmt::format("The item \"{}\" has no kind.", itemText));
  const std::string_view kind = itemText.substr(0, colon);
  const std::string_view name = itemText.substr(colon + 1);
  return {Utilities::ParseEnum<CurrencyType>(kind == "reg" ? name : kind), amount, std::string(name)};
}

std::vector<CurrencyData> CurrencyUtilities::Parse(std::string_view itemText) { return {ParseSingle(itemText)}; }

std::vector<CurrencyData> CurrencyUtilities::Parse(const std::vector<std::string>& itemsText) {
  std::vector<CurrencyData> items;
  items.reserve(itemsText.size());
  for (const std::string& itemText : itemsText) items.push_back(ParseSingle(itemText));
  return CombineSameItems(items);
}

std::vector<CurrencyData> CurrencyUtilities::CombineSameItems(const std::vector<CurrencyData>& items) {
  std::vector<CurrencyData> combined;
  for (const CurrencyData& item : items) {
    const auto same = std::ranges::find_if(
        combined, [&](const CurrencyData& other) { return other.type == item.type && other.name == item.name; });
    if (same == combined.end()) {
      combined.push_back(item);
    } else {
      // The first entry of a kind keeps its place and takes in later amounts: 5, then 20 of the
      // same item, gives one entry of 25.
      same->amount = Utilities::SaturatingAdd(same->amount, item.amount);
    }
  }
  return combined;
}

int CurrencyUtilities::GetOwnedAmount(const CurrencyData& item) {
  const auto subType = item.GetSubType();
  // The -1 keeps an item without a balance apart from one of which the player owns 0.
  return subType ? Balances::Of(SaveManager::playerData, *subType) : -1;
}

int CurrencyUtilities::GetOwnedAmount(CurrencyType type, std::string_view item) {
  return GetOwnedAmount({.type = type, .name = std::string(item)});
}

PendingChange CurrencyUtilities::AddToFirebaseSaveQueue(const CurrencyData& item, AcquisitionKind acquisitionType,
                                                        TransactionContext context) {
  const auto subType = item.GetSubType();
  // The empty change has an amount of 0, and settling it does nothing, so callers need not treat
  // such items apart.
  return subType ? PendingChange::Gain(acquisitionType, context, *subType, item.amount) : PendingChange();
}

}  // namespace yumblet
