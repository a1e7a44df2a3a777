// A handful of kills at moments of real play that a seed chooses; `scripts/bench kill` makes hundreds.

#include <gtest/gtest.h>

#include "support/game/kill_soak.h"

namespace yumblet {
namespace {

TEST(KillSoak, EachStartAfterAKillHoldsWhatTheCloudTookAndPaysEveryPurchaseOnce) {
  constexpr int kKills = 12;
  const KillSoakFigures figures = PlayKillSoak(/*seed=*/2030, kKills);
  EXPECT_EQ(figures.kills, kKills);
  EXPECT_EQ(figures.failedStories, 0);
}

}  // namespace
}  // namespace yumblet
