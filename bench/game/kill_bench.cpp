// Kills the game at random moments of real play, and checks every start that follows: it boots, the cloud holds every
// save that it acknowledged, and every purchase is paid exactly once. A failure prints its seed.
//   scripts/bench kill [KILLS [SEED]]
#include <gtest/gtest.h>

#include "base/strings.h"
#include "report.h"
#include "support/game/kill_soak.h"

namespace yumblet {
namespace {

constexpr int kKills = 500;

int kills = kKills;
uint64_t seed = 1;
KillSoakFigures figures;
double seconds = 0;

TEST(Kill, Soak) {
  seconds = Milliseconds([] { figures = PlayKillSoak(seed, kills); }) / 1000;
}

int Run() {
  testing::GTEST_FLAG(brief) = true;
  const int failures = RUN_ALL_TESTS();
  Report report;
  report.Note(fmt::format("seed {}", seed), static_cast<double>(seed));
  report.AtLeast("kills", figures.kills, kills);
  report.Note("kills in the boot or a scene's loading", figures.duringBootOrLoading);
  report.Note("kills with a save in flight", figures.withSaveInFlight);
  report.Note("kills with a purchase unconfirmed", figures.withPurchaseUnconfirmed);
  report.Note("purchases", figures.purchases);
  report.Note("seconds for each kill", seconds / std::max(figures.kills, 1));
  report.AtMost("stories that a failure ended", figures.failedStories, 0);
  report.AtMost("tests failed", failures, 0);
  return report.Summary();
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::optional<int> kills = argc > 1 ? yumblet::ParseNumber<int>(argv[1]) : yumblet::kKills;
  const std::optional<uint64_t> seed = argc > 2 ? yumblet::ParseNumber<uint64_t>(argv[2]) : 1;
  if (kills >= 1 && seed) {
    yumblet::kills = *kills;
    yumblet::seed = *seed;
    return yumblet::Run();
  }
  fmt::print(stderr, "usage: scripts/bench kill [KILLS [SEED]]\n");
  return 2;
}
