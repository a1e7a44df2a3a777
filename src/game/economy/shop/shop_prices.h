#pragma once

#include <array>
#include <string_view>

#include "game/economy/currency_utilities.h"

// What the shop sells for gold and gems. A player who never pays earns some ten gems a day from levels, prizes and free
// rewards, and so can afford a pack of batteries or of super claws every two or three days.
namespace yumblet::ShopPrices {

// Both are item texts.
struct Pack {
  CurrencyData Goods() const { return CurrencyUtilities::ParseSingle(goods); }
  CurrencyData Price() const { return CurrencyUtilities::ParseSingle(price); }

  std::string_view goods;
  std::string_view price;
};

inline constexpr std::array<Pack, 3> kClaws{{
    {"5 claw:super", "25 reg:diamond"},
    {"3 claw:ultra", "45 reg:diamond"},
    {"2 claw:master", "100 reg:diamond"},
}};

inline constexpr std::array<Pack, 3> kBatteries{{
    {"5 token:prize", "20 reg:diamond"},
    {"10 token:catch", "20 reg:diamond"},
    {"5 token:help", "15 reg:diamond"},
}};

inline constexpr std::array<std::string_view, 3> kFeathers{"300 reg:gold", "30 reg:diamond", "50 reg:diamond"};
// The respawns that a feather lasts.
inline constexpr int kFeatherCharges = 3;

// The store's products, from the smallest to the largest.
inline constexpr std::array kGemProducts{"diamonds_small", "diamonds_medium", "diamonds_large",
                                         "diamonds_xl",    "diamonds_xxl",    "diamonds_xxxl"};
inline constexpr std::array kGoldProducts{"gold_small", "gold_medium", "gold_large",
                                          "gold_xl",    "gold_xxl",    "gold_xxxl"};

inline const Pack& Of(ClawType claw) { return kClaws.at(static_cast<size_t>(claw)); }
inline const Pack& Of(TokenType token) { return kBatteries.at(static_cast<size_t>(token)); }
inline CurrencyData Of(PowderTypes powder) {
  return CurrencyUtilities::ParseSingle(kFeathers.at(static_cast<size_t>(powder)));
}

}  // namespace yumblet::ShopPrices
