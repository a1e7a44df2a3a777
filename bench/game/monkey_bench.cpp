// Plays the game by random touches, back keys, trips to the background and cloud calls that fail, hang or come late,
// from fresh devices, new players and veterans, one seed after another. It looks for faults rather than time, so
// scripts/bench builds it in the development build, under ASan and UBSan. A seed that fails is printed with the
// command that replays it.
//   scripts/bench monkey [--frames N] [--jobs J]    shares N frames out among seeds 1, 2, ..., J at a time
//   scripts/bench monkey --seed S [--frames N]      plays that one seed
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "report.h"
#include "support/base/temp_folder.h"
#include "support/cloud/child_process.h"
#include "support/game/monkey.h"

namespace yumblet {
namespace {

constexpr long kFrames = 2'000'000;
// Half an hour of play from each save.
constexpr long kSeedFrames = 100'000;
constexpr int kJobs = 4;
// What a seed's program prints last, before its tally.
constexpr std::string_view kTallyMark = "Monkey tally: ";
// Of a failing seed's output, the lines that are shown.
constexpr int kShownLines = 140;

struct Options {
  std::optional<long> frames;
  std::optional<uint64_t> seed;
  int jobs = kJobs;
};

Options Parse(int argc, char** argv) {
  Options options;
  for (int index = 1; index + 1 < argc; index += 2) {
    const std::string_view name = argv[index];
    const std::string value = argv[index + 1];
    if (name == "--frames") {
      options.frames = std::stol(value);
    } else if (name == "--seed") {
      options.seed = std::stoull(value);
    } else if (name == "--jobs") {
      options.jobs = std::max(1, std::stoi(value));
    } else {
      throw std::invalid_argument(fmt::format("Unknown option {}", name));
    }
  }
  return options;
}

// One seed, as a test of its own, in this process.
int PlaySeed(uint64_t seed, long frames) {
  MonkeyTally tally;
  testing::RegisterTest("Monkey", fmt::format("Seed{}", seed).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                        [&tally, seed, frames]() -> testing::Test* {
                          struct Play : testing::Test {
                            Play(MonkeyTally& tally, uint64_t seed, long frames)
                                : tally(tally), seed(seed), frames(frames) {}
                            void TestBody() override { tally = PlayMonkey(seed, frames); }
                            MonkeyTally& tally;
                            uint64_t seed;
                            long frames;
                          };
                          return new Play(tally, seed, frames);
                        });
  const int result = RUN_ALL_TESTS();
  fmt::print("{}{}\n", kTallyMark, ToJson(tally).dump());
  return result;
}

struct Outcome {
  uint64_t seed = 0;
  long frames = 0;
  int status = 0;
  std::string output;
  std::optional<MonkeyTally> tally;
  double seconds = 0;
};

std::optional<MonkeyTally> TallyIn(const std::string& output) {
  const size_t start = output.rfind(kTallyMark);
  if (start == std::string::npos) return std::nullopt;
  const size_t end = output.find('\n', start);
  return TallyFromJson(Json::parse(output.substr(start + kTallyMark.size(), end - start - kTallyMark.size())));
}

// From the first sign of trouble, as much as a reader needs.
std::string Trouble(const std::string& output) {
  size_t start = output.size();
  for (const std::string_view sign : {"Failure\n", "ERROR: AddressSanitizer", "runtime error:", "crashed, with"}) {
    start = std::min(start, output.find(sign));
  }
  start = start == output.size() ? 0 : output.rfind('\n', start) + 1;
  size_t end = start;
  for (int lines = 0; lines < kShownLines && end != std::string::npos; ++lines) end = output.find('\n', end + 1);
  return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Each seed is a program of its own, since a process runs the game only once and a crash ends only its seed.
std::vector<Outcome> PlayAll(const Options& options) {
  const TempFolder folder;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const long frames = options.frames.value_or(kFrames);
  const long seeds = (frames + kSeedFrames - 1) / kSeedFrames;
  std::vector<Outcome> outcomes(seeds);
  for (long index = 0; index < seeds; ++index) {
    outcomes[index] = {.seed = static_cast<uint64_t>(index) + 1,
                       .frames = std::min(kSeedFrames, frames - index * kSeedFrames)};
  }

  std::mutex mutex;
  size_t next = 0;
  const auto work = [&] {
    for (;;) {
      std::unique_lock lock(mutex);
      if (next == outcomes.size()) return;
      Outcome& outcome = outcomes[next++];
      lock.unlock();
      const double milliseconds = Milliseconds([&] {
        cloud::ChildProcess child(
            {program, "--seed", std::to_string(outcome.seed), "--frames", std::to_string(outcome.frames)},
            folder.Path() / fmt::format("{}.out", outcome.seed));
        outcome.status = child.Wait();
        outcome.output = child.Output();
      });
      outcome.seconds = milliseconds / 1000;
      outcome.tally = TallyIn(outcome.output);
      lock.lock();
      const bool passed = outcome.status == 0 && outcome.tally;
      fmt::print("seed {:>3}, from {:<15} {:>8} frames in {:>6.0f} s: {}\n", outcome.seed,
                 NameOf(SaveOfSeed(outcome.seed)), outcome.tally ? outcome.tally->frames : 0, outcome.seconds,
                 passed ? "ok" : "FAILED");
      if (!passed) {
        fmt::print("{}\nReplay with: scripts/bench monkey --seed {} --frames {}\n\n", Trouble(outcome.output),
                   outcome.seed, outcome.frames);
      }
      std::fflush(stdout);
    }
  };
  std::vector<std::jthread> workers;
  workers.reserve(static_cast<size_t>(options.jobs));
  for (int job = 0; job < options.jobs; ++job) workers.emplace_back(work);
  workers.clear();
  return outcomes;
}

int Summarise(const std::vector<Outcome>& outcomes, long frames) {
  MonkeyTally total;
  int failed = 0;
  double seconds = 0;
  for (const Outcome& outcome : outcomes) {
    if (outcome.tally) total += *outcome.tally;
    failed += outcome.status != 0 || !outcome.tally ? 1 : 0;
    seconds += outcome.seconds;
  }
  Report report;
  report.AtLeast("frames played", static_cast<double>(total.frames), static_cast<double>(frames));
  report.AtMost("seeds that crashed, logged an error, stuck or lost a save", failed, 0);
  report.Note("times at rest, with memory held against the cloud", total.rests);
  report.Note("touches", total.touches);
  report.Note("back keys", total.backKeys);
  report.Note("trips to the background", total.pauses);
  report.Note("cloud faults (fail, hang, late)", total.faults);
  report.Note("restarts after quitting", total.restarts);
  report.Note("milliseconds a frame, in one process", seconds * 1000 / std::max(1L, total.frames));
  return report.Summary();
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) {
  using namespace yumblet;
  return Guarded("bench_monkey", [&argc, argv] {
    testing::InitGoogleTest(&argc, argv);
    const Options options = Parse(argc, argv);
    if (options.seed) return PlaySeed(*options.seed, options.frames.value_or(kSeedFrames));
    return Summarise(PlayAll(options), options.frames.value_or(kFrames));
  });
}
