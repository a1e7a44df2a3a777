/*
 * Maps an item to the integer that holds its balance. Items before BlueShard go through a table of
 * member pointers, and those from BlueShard on are positions in PlayerData::shards.
 */
#include "game/economy/balances.h"

#include "game/player/player_data.h"

namespace yumblet {
namespace {

struct Place {
  std::string_view key;
  int PlayerData::* field;
};

// Relies on the shards being the last values of ItemsSubType, in the order of the saved list. An
// item added before them needs its own row in kPlaces, at the same position.
constexpr int kFirstShard = static_cast<int>(ItemsSubType::BlueShard);

// By ItemsSubType, up to the shards.
constexpr std::array<Place, kFirstShard> kPlaces = {{
    {"gold", &PlayerData::gold},
    {"diamonds", &PlayerData::diamonds},
    {"prizeTokens", &PlayerData::prizeTokens},
    {"catchTokens", &PlayerData::catchTokens},
    {"helpTokens", &PlayerData::helpTokens},
    {"superClaws", &PlayerData::superClaws},
    {"ultraClaws", &PlayerData::ultraClaws},
    {"masterClaws", &PlayerData::masterClaws},
}};

const Place& PlaceOf(ItemsSubType subType) { return kPlaces.at(static_cast<size_t>(subType)); }

// Serves both overloads of Of: `auto&` gives a const reference for a const player and a writable
// one otherwise.
auto& BalanceIn(auto& player, ItemsSubType subType) {
  const auto shard = Balances::ShardIndex(subType);
  return shard ? player.shards.at(*shard) : player.*PlaceOf(subType).field;
}

}  // namespace

int& Balances::Of(PlayerData& player, ItemsSubType subType) { return BalanceIn(player, subType); }

int Balances::Of(const PlayerData& player, ItemsSubType subType) { return BalanceIn(player, subType); }

// Tests whether there is an index, not its value, so the blue shard's index 0 still counts as a
// shard.
std::string_view Balances::SaveKey(ItemsSubType subType) {
  return ShardIndex(subType) ? "shards" : PlaceOf(subType).key;
}

// With BlueShard at 8, the item at 9 gives 1, while the item at 7 gives -1 and so nothing.
std::optional<int> Balances::ShardIndex(ItemsSubType subType) {
  const int index = static_cast<int>(subType) - kFirstShard;
  return index >= 0 ? std::optional(index) : std::nullopt;
}

ItemsSubType Balances::ShardAt(int index) { return static_cast<ItemsSubType>(kFirstShard + index); }

}  // namespace yumblet
