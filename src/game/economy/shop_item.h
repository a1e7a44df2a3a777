#pragma once

#include "game/core/enum_names.h"

namespace yumblet {

// What the shop is opened for: it scrolls to the item's category.
enum class ShopItem {
  Gold,
  Gems,
  SuperClaw,
  UltraClaw,
  MasterClaw,
  CatchToken,
  HelpToken,
  PrizeToken,
  RedFeather,
  BlueFeather,
  GoldFeather
};
constexpr auto EnumNames(ShopItem) {
  return Names("Gold", "Gems", "SuperClaw", "UltraClaw", "MasterClaw", "CatchToken", "HelpToken", "PrizeToken",
               "RedFeather", "BlueFeather", "GoldFeather");
}

// The sections of the shop, from top to bottom.
enum class ShopCategory { FreeRewards, Claws, Batteries, Feathers, Gems, Gold };

}  // namespace yumblet
