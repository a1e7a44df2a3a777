// Short, seeded runs of the monkey, two from each kind of save. scripts/bench monkey plays the long ones.

#include <gtest/gtest.h>

#include "support/game/monkey.h"

namespace yumblet {
namespace {

constexpr long kFrames = 4000;

class MonkeyTest : public testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, BreaksNothing) {
  const MonkeyTally tally = PlayMonkey(GetParam(), kFrames);
  EXPECT_GE(tally.frames, kFrames);
  // A monkey that never lets the game come to rest checks nothing against the cloud.
  EXPECT_GT(tally.rests, 0);
}

// Seeds 1, 2 and 3 start from a new player, a veteran and a fresh device.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace yumblet
