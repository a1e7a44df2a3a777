/*
 * Holds the reward pools as text and parses them into rows on the first call of Instance. Repeats
 * act as weights: the second pool has 21 items, 3 of them "1 token:catch", which makes that
 * token's chance 1 in 7.
 */
#include "game/data/free_rewards_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<2> kSheet = {
  {"id",     "Prizes"},
  {"prize1", "5 reg:gold|8 reg:gold|10 reg:gold|11 reg:gold|12 reg:gold|15 reg:gold"},
  {"prize2", ("1 shard:blue|1 shard:green|1 shard:purple|1 shard:red|1 shard:yellow|1 token:catch|1 token:prize|"
              "2 shard:blue|2 shard:green|2 shard:purple|2 shard:red|2 shard:yellow|1 token:catch|1 token:prize|"
              "3 shard:blue|3 shard:green|3 shard:purple|3 shard:red|3 shard:yellow|1 token:catch|1 token:prize")},
  {"prize3", ("1 claw:super|1 token:help|1 reg:diamond|1 reg:diamond|1 reg:diamond|2 reg:diamond|2 reg:diamond|"
              "3 reg:diamond")},
};
// clang-format on

}  // namespace

const FreeRewardsData& FreeRewardsData::Instance() {
  static const FreeRewardsData table{Table(kSheet)};
  return table;
}

}  // namespace yumblet
