// Times the frames of the real game, as a player's device runs them but without rasterising: in the busiest moment of
// each scene and of the heavier windows, while scenes change and while windows open. Then changes scenes over and over
// and watches the memory.
//   scripts/bench frame [SCENE_CHANGES]
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <span>
#include <thread>

#include "base/strings.h"
#include "engine/assets/atlases.h"
#include "engine/canvas/painter.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/explosive.h"
#include "game/home/produced_item_controller.h"
#include "game/social/neighbour_item_controller.h"
#include "report.h"
#include "support/game/claw_bot.h"
#include "support/game/economy_steps.h"
#include "support/game/garden_steps.h"
#include "support/game/home_steps.h"
#include "support/game/prize_machine_player.h"
#include "support/game/social_steps.h"

namespace yumblet {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kDeviceFrame(std::nano::den / 60);
constexpr int kSceneChanges = 500;
// The changes before this one fill the caches, and do not count towards the growth of memory.
constexpr int kWarmSceneChanges = 50;
constexpr int kMostFramesPerSceneChange = 200;
constexpr int kAttempts = 3;
constexpr int kBalls = 4;
constexpr int kLeaders = 50;

// What the frames are counted towards.
enum class Moment {
  Attempt,
  Feeding,
  BallInPlay,
  Shop,
  Collection,
  Leaderboard,
  SceneChange,
  WindowOpening,
  Count,
};
constexpr auto kMoments = static_cast<size_t>(Moment::Count);
constexpr std::array<const char*, kMoments> kMomentNames{
    "the garden mid-attempt",
    "the home while feeding",
    "the prize machine with a ball in play",
    "the shop",
    "the collection",
    "a full leaderboard",
    "a scene change",
    "a window's opening",
};

// The time that this thread has spent waiting for files to reach the disk.
thread_local double syncMilliseconds = 0;

struct Figures {
  int frames = 0;
  double median = 0;
  double percentile99 = 0;
  double longest = 0;
  int drawCalls = 0;
  double longestSync = 0;
};

// What a child process hands back.
struct Outcome {
  bool isSound = false;
  std::array<Figures, kMoments> moments;
  // Bytes of the heap in use once a scene change has come to rest.
  double heapAtWarm = 0;
  double heapAtEnd = 0;
  double heapLeast = 0;
  double heapMost = 0;
  int sceneChanges = 0;
  // How busy the busiest moments were.
  int mostFireflies = 0;
  int mostItems = 0;
  int leaders = 0;
};

// The game, with every frame timed from the end of the wait for the cloud to the end of its draw list.
class TimedGame : public GameDriver {
 public:
  explicit TimedGame(const GameDriverOptions& options) : GameDriver(options) {
    // As in the real game, so that a scene's pictures are read before it is shown.
    Atlases::SetPreloading(true);
    afterStep = [this] { EndFrame(); };
  }

  // Counts the frames towards that moment while the condition holds, until the returned guard ends.
  [[nodiscard]] auto During(Moment moment, std::function<bool()> condition = {}) {
    moment_ = moment;
    condition_ = std::move(condition);
    return std::unique_ptr<TimedGame, void (*)(TimedGame*)>(this, [](TimedGame* game) { game->moment_.reset(); });
  }

  // A page is read once in a run, so once every scene has been shown this may be switched off.
  bool pacesLoads = true;

  // So that the records of a long run do not count towards the game's memory.
  void Reserve(Moment moment, size_t frames) { samples_.at(static_cast<size_t>(moment)).milliseconds.reserve(frames); }

  Figures FiguresOf(Moment moment) const {
    const Samples& samples = samples_.at(static_cast<size_t>(moment));
    if (samples.milliseconds.empty()) return {};
    return {.frames = static_cast<int>(samples.milliseconds.size()),
            .median = Percentile(samples.milliseconds, 50),
            .percentile99 = Percentile(samples.milliseconds, 99),
            .longest = Percentile(samples.milliseconds, 100),
            .drawCalls = samples.drawCalls,
            .longestSync = samples.longestSync};
  }

 protected:
  // A scene is shown only once its pictures have been read on other threads, so while one loads the frames come no
  // faster than on the device.
  void AwaitOtherThreads() override {
    GameDriver::AwaitOtherThreads();
    const Core& core = Core::Instance();
    if (pacesLoads && (!Core::initialSceneLoaded || Core::reInitializing || core.isLoadingScene)) {
      std::this_thread::sleep_until(frameStart_ + kDeviceFrame);
    }
    frameStart_ = FrameClock::now();
    syncAtStart_ = syncMilliseconds;
  }

 private:
  struct Samples {
    std::vector<double> milliseconds;
    int drawCalls = 0;
    double longestSync = 0;
  };

  void EndFrame() {
    PaintFrame(list_);
    const double sync = syncMilliseconds - syncAtStart_;
    const double whole = std::chrono::duration<double, std::milli>(FrameClock::now() - frameStart_).count();
    if (!moment_ || (condition_ && !condition_())) return;
    Samples& samples = samples_.at(static_cast<size_t>(*moment_));
    samples.milliseconds.push_back(whole - sync);
    samples.drawCalls = std::max(samples.drawCalls, list_.DrawCallCount());
    samples.longestSync = std::max(samples.longestSync, sync);
  }

  DrawList list_;
  FrameClock::time_point frameStart_;
  double syncAtStart_ = 0;
  std::optional<Moment> moment_;
  std::function<bool()> condition_;
  std::array<Samples, kMoments> samples_;
};

double HeapInUse() {
  const struct mallinfo2 heap = ::mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// A veteran with a full home, and a full leaderboard in the cloud.
PlayerData Busy() {
  PlayerData player = VeteranPlayer();
  std::ranges::copy(std::array{0, 1, 2, 3, 4}, player.monstersInHome.begin());
  player.playerName = "Pip";
  return player;
}

void AddLeaders(TimedGame& game) {
  for (int number = 1; number < kLeaders; ++number) {
    PlayerData leader = VeteranPlayer();
    leader.playerName = fmt::format("Leader {}", number);
    leader.playerLevel = 6 + number % 14;
    leader.totalExp = 40 + number * 10;
    game.AddPlayer(fmt::format("leader{}", number), leader);
  }
}

// Flings the list in the middle of the screen to one end and back.
void BrowseList(TimedGame& game) {
  const Vec2 middle = Screen::size / 2.F;
  const Vec2 travel{0, Screen::size.y / 4};
  for (const float way : {1.F, 1.F, 1.F, -1.F, -1.F, -1.F}) {
    game.Swipe(middle - travel * way, middle + travel * way);
    game.Run(0.5F);
  }
}

bool CloseWindow(TimedGame& game, std::string_view button) {
  return game.Tap(button) && AwaitNoWindow(game) && game.WaitUntilAtRest();
}

bool ChangeScene(TimedGame& game, SceneID scene) {
  const auto timed = game.During(Moment::SceneChange);
  return game.GoTo(scene) && game.WaitUntilAtRest();
}

bool VisitHome(TimedGame& game, Outcome& outcome) {
  {
    const auto timed = game.During(Moment::Feeding, [&] {
      outcome.mostItems = std::max(outcome.mostItems, ProducedItemController::totalItems);
      return true;
    });
    if (!FeedMonsters(game)) return false;
  }
  {
    const auto timed = game.During(Moment::WindowOpening);
    if (!AwaitWindow(game, "WFeedSummary")) return false;
  }
  if (!CloseWindow(game, "WFeedSummary/Close Button")) return false;
  {
    const auto timed = game.During(Moment::WindowOpening);
    if (!game.Tap("Monsters Button") || !AwaitWindow(game, "WMonsters")) return false;
  }
  {
    const auto timed = game.During(Moment::Collection);
    BrowseList(game);
  }
  return CloseWindow(game, "WMonsters/Close Button");
}

bool VisitShopAndLeaders(TimedGame& game, Outcome& outcome) {
  {
    const auto timed = game.During(Moment::WindowOpening);
    if (!OpenShop(game)) return false;
  }
  {
    const auto timed = game.During(Moment::Shop);
    BrowseList(game);
  }
  if (!CloseWindow(game, "WShop/Close Button")) return false;
  {
    const auto timed = game.During(Moment::WindowOpening);
    if (!OpenSocialWindow(game, "Leaders")) return false;
  }
  outcome.leaders = static_cast<int>(Scenes::FindAllOfType<NeighbourItemController>().size());
  {
    const auto timed = game.During(Moment::Leaderboard);
    BrowseList(game);
  }
  return CloseWindow(game, "WSocial/Close Button");
}

bool PlayBalls(TimedGame& game) {
  if (!ChangeScene(game, SceneID::PrizeMachineScene)) return false;
  const auto timed = game.During(Moment::BallInPlay, [] { return PrizeMachine().IsBallInPlay(); });
  for (int ball = 0; ball < kBalls; ++ball) {
    if (!PlayOneBall(game)) return false;
  }
  return true;
}

bool PlayAttempts(TimedGame& game, Outcome& outcome) {
  if (!ChangeScene(game, SceneID::GardenScene) || !AwaitGarden(game)) return false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    {
      const auto timed = game.During(Moment::Attempt, [&] {
        outcome.mostFireflies = std::max(outcome.mostFireflies, Explosive::TotalInstances);
        return Garden().gameState == GardenGameState::Started;
      });
      ClawBot(game).Attempt();
    }
    {
      const auto timed = game.During(Moment::WindowOpening);
      if (!AwaitWindow(game, Garden().gameState == GardenGameState::Succeed ? "WMonsterCaught" : "WInfo")) return false;
    }
    const auto timed = game.During(Moment::SceneChange);
    if (!FinishAttempt(game)) return false;
  }
  return true;
}

void PlayBusyMoments(Outcome& outcome) {
  TimedGame game({.player = Busy()});
  AddLeaders(game);
  if (game.Boot() && game.WaitUntilAtRest() && VisitHome(game, outcome) && VisitShopAndLeaders(game, outcome) &&
      PlayBalls(game)) {
    PlayAttempts(game, outcome);
  }
  for (size_t moment = 0; moment < kMoments; ++moment)
    outcome.moments.at(moment) = game.FiguresOf(static_cast<Moment>(moment));
}

void ChangeScenes(Outcome& outcome, int count) {
  TimedGame game({.player = Busy()});
  if (!game.Boot() || !game.WaitUntilAtRest()) return;
  constexpr std::array kCycle{SceneID::GardenScene, SceneID::PrizeMachineScene, SceneID::HomeScene};
  std::vector<double> heap;
  heap.reserve(count);
  game.Reserve(Moment::SceneChange, static_cast<size_t>(count) * kMostFramesPerSceneChange);
  for (int change = 0; change < count; ++change) {
    if (!ChangeScene(game, kCycle.at(change % kCycle.size()))) break;
    // The driver keeps a record of the log, which the game on a device does not.
    const auto logged = static_cast<double>(game.log.Text().size());
    heap.push_back(HeapInUse() - logged);
    ++outcome.sceneChanges;
    game.pacesLoads = outcome.sceneChanges < static_cast<int>(kCycle.size());
  }
  if (heap.size() > kWarmSceneChanges) {
    // The same scene each time, so that the figures compare like with like.
    const size_t warm = kWarmSceneChanges - 1;
    outcome.heapAtWarm = heap.at(warm);
    outcome.heapAtEnd = heap.at(warm + (heap.size() - 1 - warm) / kCycle.size() * kCycle.size());
    const auto [least, most] = std::ranges::minmax(std::span(heap).subspan(kWarmSceneChanges));
    outcome.heapLeast = least;
    outcome.heapMost = most;
  }
  outcome.moments.at(static_cast<size_t>(Moment::SceneChange)) = game.FiguresOf(Moment::SceneChange);
}

// One engine to a process, so each part runs in a child. One that crashes leaves its figures empty.
Outcome InChild(const std::function<void(Outcome&)>& play) {
  void* const memory = ::mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  auto* const shared = new (memory) Outcome();
  std::fflush(nullptr);
  if (const pid_t child = ::fork(); child == 0) {
    play(*shared);
    shared->isSound = !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    std::fflush(nullptr);
    ::_exit(0);
  } else {
    ::waitpid(child, nullptr, 0);
  }
  const Outcome outcome = *shared;
  ::munmap(memory, sizeof(Outcome));
  return outcome;
}

Figures Merged(const Figures& one, const Figures& other) {
  return {.frames = one.frames + other.frames,
          .percentile99 = std::max(one.percentile99, other.percentile99),
          .longest = std::max(one.longest, other.longest),
          .drawCalls = std::max(one.drawCalls, other.drawCalls),
          .longestSync = std::max(one.longestSync, other.longestSync)};
}

int Run(int sceneChanges) {
  const Outcome busy = InChild(PlayBusyMoments);
  const Outcome changes = InChild([&](Outcome& outcome) { ChangeScenes(outcome, sceneChanges); });

  Report report;
  report.AtLeast("runs that ended without a failure", busy.isSound + changes.isSound, 2);
  report.AtLeast("fireflies at once in an attempt, at the most", busy.mostFireflies, 1);
  report.AtLeast("items at once while feeding, at the most", busy.mostItems, 1);
  report.AtLeast("players on the leaderboard", busy.leaders, kLeaders);
  for (const Moment moment :
       {Moment::Attempt, Moment::Feeding, Moment::BallInPlay, Moment::Shop, Moment::Collection, Moment::Leaderboard}) {
    const Figures& figures = busy.moments.at(static_cast<size_t>(moment));
    const char* const name = kMomentNames.at(static_cast<size_t>(moment));
    report.AtLeast(fmt::format("frames timed in {}", name), figures.frames, 60);
    report.Note(fmt::format("{}: a frame, median (ms)", name), figures.median);
    report.AtMost(fmt::format("{}: a frame, 99th percentile (ms)", name), figures.percentile99, 1);
    report.AtMost(fmt::format("{}: draw calls in the busiest frame", name), figures.drawCalls, 60);
  }
  for (const Moment moment : {Moment::SceneChange, Moment::WindowOpening}) {
    const auto index = static_cast<size_t>(moment);
    const Figures figures = Merged(busy.moments.at(index), changes.moments.at(index));
    const char* const name = kMomentNames.at(index);
    report.Note(fmt::format("{}: frames", name), figures.frames);
    report.AtMost(fmt::format("{}: the longest frame, file syncs aside (ms)", name), figures.longest, 8);
    report.Note(fmt::format("{}: the longest file sync in a frame (ms)", name), figures.longestSync);
    report.AtMost(fmt::format("{}: draw calls in the busiest frame", name), figures.drawCalls, 60);
  }

  constexpr double kKilobyte = 1024;
  report.AtLeast("scene changes", changes.sceneChanges, sceneChanges);
  report.Note("heap in use after the first scene changes (KB)", changes.heapAtWarm / kKilobyte);
  report.Note("the least and the most after them, apart (KB)", (changes.heapMost - changes.heapLeast) / kKilobyte);
  report.AtMost("heap grown from there to the last scene change (KB)",
                (changes.heapAtEnd - changes.heapAtWarm) / kKilobyte, 256);
  return report.Summary();
}

}  // namespace
}  // namespace yumblet

// Counts the time that the game waits for its files to reach the disk, which a frame's time leaves out.
extern "C" int fsync(int descriptor) {
  using Sync = int (*)(int);
  static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
  const auto start = yumblet::FrameClock::now();
  const int result = real(descriptor);
  yumblet::syncMilliseconds += std::chrono::duration<double, std::milli>(yumblet::FrameClock::now() - start).count();
  return result;
}

int main(int argc, char** argv) {
  const std::optional<int> count = argc > 1 ? yumblet::ParseNumber<int>(argv[1]) : yumblet::kSceneChanges;
  if (count > yumblet::kWarmSceneChanges) {
    try {
      return yumblet::Run(*count);
    } catch (const std::exception& error) {
      fmt::print(stderr, "bench_frame: {}\n", error.what());
      return 1;
    }
  }
  fmt::print(stderr, "usage: scripts/bench frame [SCENE_CHANGES, more than {}]\n", yumblet::kWarmSceneChanges);
  return 2;
}
