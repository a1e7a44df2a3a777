#pragma once

#include <optional>
#include <string_view>

#include "game/economy/currency_types.h"

namespace yumblet {

struct PlayerData;

// Where each owned item lives in a player's state.
namespace Balances {

int& Of(PlayerData& player, ItemsSubType subType);
int Of(const PlayerData& player, ItemsSubType subType);

// The key under which the balance is saved. All shards share the list "shards".
std::string_view SaveKey(ItemsSubType subType);

// The position in PlayerData::shards, if the item is a shard, and the way back.
std::optional<int> ShardIndex(ItemsSubType subType);
ItemsSubType ShardAt(int index);

}  // namespace Balances

}  // namespace yumblet
