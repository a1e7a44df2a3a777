#pragma once

#include "game/core/enum_names.h"

namespace yumblet {

// The player knows diamonds as gems, tokens as batteries and shards as runes.
enum class CurrencyType { None, Gold, Diamond, Token, Claw, Shard };
constexpr auto EnumNames(CurrencyType) { return Names("None", "Gold", "Diamond", "Token", "Claw", "Shard"); }

enum class TokenType { Prize, Catch, Help };
constexpr auto EnumNames(TokenType) { return Names("Prize", "Catch", "Help"); }

enum class ClawType { Super, Ultra, Master };
constexpr auto EnumNames(ClawType) { return Names("Super", "Ultra", "Master"); }

// A position in PlayerData::shards.
enum class ShardType { Blue, Green, Purple, Red, Yellow };
constexpr auto EnumNames(ShardType) { return Names("Blue", "Green", "Purple", "Red", "Yellow"); }

// The balances that a player owns.
enum class ItemsSubType {
  Gold,
  Diamond,
  PrizeToken,
  CatchToken,
  HelpToken,
  SuperClaw,
  UltraClaw,
  MasterClaw,
  BlueShard,
  GreenShard,
  PurpleShard,
  RedShard,
  YellowShard
};
constexpr auto EnumNames(ItemsSubType) {
  return Names("Gold", "Diamond", "PrizeToken", "CatchToken", "HelpToken", "SuperClaw", "UltraClaw", "MasterClaw",
               "BlueShard", "GreenShard", "PurpleShard", "RedShard", "YellowShard");
}

// The magic feathers. PlayerData::activePowder holds the value plus 1.
enum class PowderTypes { Red, Blue, Golden };
constexpr auto EnumNames(PowderTypes) { return Names("Red", "Blue", "Golden"); }

}  // namespace yumblet
