// Launches seeded balls on the real table over the whole range of power, first with the flippers left to themselves
// and then with a bot that times them.
//   scripts/bench prize [BALLS]
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>
#include <system_error>

#include "base/strings.h"
#include "engine/assets/sprite.h"
#include "engine/physics/rigidbody.h"
#include "game/core/constants.h"
#include "game/prize_machine/table/ball_flipper_controller.h"
#include "game/prize_machine/table/prize_ball_controller.h"
#include "game/prize_machine/table/prize_table.h"
#include "report.h"
#include "support/game/bare_prize_table.h"
#include "support/game/flipper_bot.h"

namespace yumblet {
namespace {

constexpr int kBalls = 5000;
// Children per run, and also the stride with which PlayShare walks the balls, so the shares cover
// every ball exactly once.
constexpr int kProcesses = 4;
constexpr double kPatienceSeconds = 60;

// Written by a child and read by the parent through shared memory, so it must hold plain values
// only, with no pointers or owning members. The defaults describe a ball that was never played: no
// hole, lane not cleared.
struct Ball {
  int hole = -1;
  // As the player lives them, slow motion included.
  double seconds = 0;
  bool clearedLane = false;
  bool leftTable = false;
};

Ball PlayBall(EngineDriver& driver, BarePrizeTable& table, float fill, bool withBot) {
  static const Rect bounds = Shape::Chain(Sprite("prize_cabinet").Shapes("wall").at(0).points).Bounds();
  static const Vec2 gate = PrizeTable::Places("gate").at(0);
  table.LoadBall(driver);
  table.Launch(fill);
  Ball ball;
  // A ball that gets stuck is given up here and keeps hole -1.
  while (table.IsBallInPlay() && ball.seconds <= kPatienceSeconds) {
    const Vec2 at = table.spring->ball->rb->Position();
    // Both flags latch: one position beyond the gate, or one outside the wall's bounds, marks the
    // ball for good. Positions are sampled once a step, before the step moves the ball.
    ball.clearedLane |= at.x < gate.x && at.y > gate.y;
    ball.leftTable |= !bounds.Contains(at);
    if (withBot) TimeTheFlippers();
    driver.Step();
    ball.seconds += Time::Delta(TimeBase::Unscaled);
  }
  ball.hole = table.hole.value_or(-1);
  return ball;
}

void PlayShare(std::span<Ball> balls, int share, bool withBot) {
  // The seed depends on the share alone, so the runs with and without the bot start from the same
  // seeds.
  EngineDriver driver({.seed = static_cast<uint64_t>(share) + 1});
  BarePrizeTable& table = BarePrizeTable::Create();
  driver.Run(BallFlipperController::AUTO_HIT_TIMER);
  // With 5000 balls, share 1 plays 1, 5, 9 and so on up to 4997. No two children write the same
  // ball, so no lock is needed.
  for (size_t idx = share; idx < balls.size(); idx += kProcesses) {
    // Power rises evenly from 0 for the first ball to 1 for the last, 4999 / 4999. The division
    // needs at least two balls.
    balls[idx] = PlayBall(driver, table, static_cast<float>(idx) / static_cast<float>(balls.size() - 1), withBot);
  }
}

// A process holds one engine, so the balls are shared out among children. One that crashes leaves its balls unplayed,
// and so missing their targets.
std::vector<Ball> PlayAll(size_t count, bool withBot) {
  const size_t bytes = count * sizeof(Ball);
  // Mapped before the forks and shared, so that what the children write reaches the parent.
  void* const memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  const std::span balls(static_cast<Ball*>(memory), count);
  // Fresh pages are all zeroes, which would read as a ball in hole 0.
  std::ranges::fill(balls, Ball());
  for (int share = 0; share < kProcesses; ++share) {
    if (::fork() != 0) continue;
    // The child must end right after its share, or it would go on with the loop and fork children
    // of its own.
    PlayShare(balls, share, withBot);
    ::_exit(0);
  }
  // Fails once no child is left, which ends the loop.
  while (::wait(nullptr) > 0) {
  }
  // Copied out before the mapping goes.
  std::vector<Ball> played(balls.begin(), balls.end());
  ::munmap(memory, bytes);
  return played;
}

template <class Field>
double CountOf(const std::vector<Ball>& balls, Field Ball::* field, Field value) {
  return static_cast<double>(std::ranges::count(balls, value, field));
}

// The share of all balls, unplayed ones included.
double PercentIn(const std::vector<Ball>& balls, int hole) {
  return 100 * CountOf(balls, &Ball::hole, hole) / static_cast<double>(balls.size());
}

void ReportSoundness(Report& report, const std::vector<Ball>& balls) {
  std::vector<double> seconds;
  seconds.reserve(balls.size());
  for (const Ball& ball : balls) seconds.push_back(ball.seconds);
  report.AtMost("balls that did not clear the lane", CountOf(balls, &Ball::clearedLane, false), 0);
  report.AtMost("balls that left the table", CountOf(balls, &Ball::leftTable, true), 0);
  report.AtMost("balls that reached no hole", CountOf(balls, &Ball::hole, -1), 0);
  report.AtMost("seconds to a hole, median", Percentile(seconds, 50), 12);
  // The loop in PlayBall stops only once the time has passed the limit, so a ball that was given
  // up always exceeds this target.
  report.AtMost("seconds to a hole, longest", Percentile(seconds, 100), kPatienceSeconds);
}

int Run(int count) {
  Report report;
  const std::vector<Ball> unattended = PlayAll(count, false);
  report.Note("balls with the flippers firing by themselves", count);
  ReportSoundness(report, unattended);
  for (int hole = 0; hole < Constants::TOTAL_PRIZES_IN_PRIZE_MACHINE; ++hole) {
    // The jackpot has a range of its own below.
    if (hole == PrizeTable::kJackpotHole) continue;
    report.AtLeast(fmt::format("percent in hole {}", hole + 1), PercentIn(unattended, hole), 10);
  }
  const double jackpots = PercentIn(unattended, PrizeTable::kJackpotHole);
  report.Between("percent in the jackpot", jackpots, 2, 10);

  const std::vector<Ball> timed = PlayAll(count, true);
  const double timedJackpots = PercentIn(timed, PrizeTable::kJackpotHole);
  report.Note("balls with a bot that times the flippers", count);
  ReportSoundness(report, timed);
  report.Note("percent in the jackpot", timedJackpots);
  // If 5 percent hit the jackpot unattended, the bot needs 6.
  report.AtLeast("the bot's jackpots for each one without it", timedJackpots / jackpots, 1.2);
  return report.Summary();
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) {
  const std::optional<int> count = argc > 1 ? yumblet::ParseNumber<int>(argv[1]) : yumblet::kBalls;
  // An empty count compares less than 2, so text that is not a number also ends at the usage line.
  if (count >= 2) return yumblet::Guarded("bench_prize", [&count] { return yumblet::Run(*count); });
  fmt::print(stderr, "usage: scripts/bench prize [BALLS]\n");
  return 2;
}
