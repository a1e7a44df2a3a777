// How often the bot catches what, with which claw. Every attempt is a process of its own that boots the real game.
//   bench_claw [ATTEMPTS_PER_CELL [PROCESSES]]

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>
#include <thread>

#include "game/data/machine_level_data.h"
#include "game/data/monster_data.h"
#include "game/garden/ravine/ravine.h"
#include "game/garden/stages.h"
#include "report.h"
#include "support/game/catch_trial.h"
#include "support/game/claw_bot.h"

namespace yumblet {
namespace {

constexpr std::array kClaws{"normal", "super", "ultra", "master"};
constexpr int kRarities = 4;
constexpr float kIdleSeconds = 600;

int attemptsPerCell = 100;
int processes = static_cast<int>(std::thread::hardware_concurrency());

struct Outcome {
  // Stays false when the process crashed, logged an error or never ended its attempt.
  bool isSound = false;
  bool isCaught = false;
  bool wentThroughRock = false;
  double seconds = 0;
  int monster = 0;
  int monstersLost = 0;
};
using Outcomes = std::vector<Outcome>;

// Every outcome so far, for the targets that hold for all of them.
Outcomes everything;

Outcomes InChildProcesses(int count, const std::function<Outcome(int)>& play) {
  const size_t bytes = count * sizeof(Outcome);
  void* const memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  const std::span shared(static_cast<Outcome*>(memory), count);
  std::fflush(nullptr);
  for (int index = 0; index < count; ++index) {
    if (index >= processes) ::wait(nullptr);
    if (::fork() != 0) continue;
    shared[index] = play(index);
    shared[index].isSound = !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    std::fflush(nullptr);
    ::_exit(0);
  }
  while (::wait(nullptr) > 0) {
  }
  const Outcomes outcomes(shared.begin(), shared.end());
  ::munmap(memory, bytes);
  everything.insert(everything.end(), outcomes.begin(), outcomes.end());
  return outcomes;
}

Outcome Attempt(const GameDriverOptions& options) {
  GameDriver game(options);
  Outcome outcome;
  if (!game.Boot()) return outcome;
  ClawBot bot(game);
  // Nothing is fast enough to cross a ledge between two looks.
  bot.onMove = [&outcome] { outcome.wentThroughRock |= Time::FrameCount() % 3 == 0 && IsAnythingInsideRock(); };
  outcome.isCaught = bot.Attempt() == GardenGameState::Succeed;
  outcome.seconds = bot.Seconds();
  return outcome;
}

// The monsters of that rarity, or all of them.
std::vector<int> Monsters(std::optional<int> rarity = {}) {
  std::vector<int> monsters;
  for (const MonsterDataRow& row : MonsterData::Instance().Rows) {
    if (rarity.value_or(row._Rarity) == row._Rarity) monsters.push_back(row._Idx);
  }
  return monsters;
}

// The monsters take turns, and each goes round the spots of its stage.
Outcomes Attempts(int count, const std::vector<int>& monsters, CatchTrial trial) {
  return InChildProcesses(count, [&](int index) {
    const auto [round, turn] = std::div(index, static_cast<int>(monsters.size()));
    const int monster = monsters.at(turn);
    const int stage = MonsterData::Instance().Rows.at(monster)._Stage - 1;
    const int slot = Stages::spawnIdxStartPerStage.at(stage) + round % Stages::spawnIndexesPerStage.at(stage);
    trial.monsters = CatchTrial::Only(monster, slot);
    trial.seed = 1000 * monster + round + 1;
    Outcome outcome = Attempt(trial.Options());
    outcome.monster = monster;
    return outcome;
  });
}

double PercentCaught(const Outcomes& outcomes, std::optional<int> monster = {}) {
  double tried = 0;
  double caught = 0;
  for (const Outcome& outcome : outcomes) {
    if (monster.value_or(outcome.monster) != outcome.monster) continue;
    ++tried;
    caught += outcome.isCaught;
  }
  return 100 * caught / tried;
}

// Each monster counts the same, however often it was tried.
double PercentOverAllMonsters(const Outcomes& outcomes) {
  double sum = 0;
  for (const int monster : Monsters()) sum += PercentCaught(outcomes, monster);
  return sum / static_cast<double>(Monsters().size());
}

void MeasureClaws(Report& report) {
  std::array<Outcomes, kClaws.size()> byClaw;
  std::array<std::array<double, kRarities>, kClaws.size()> rates{};
  fmt::print("Catches in 100, of {} attempts a cell\n", attemptsPerCell);
  fmt::print("{:<8}{:>11}{:>11}{:>11}{:>11}{:>11}\n", "", "Common", "Uncommon", "Rare", "Legendary", "all");
  for (int claw = 0; claw < std::ssize(kClaws); ++claw) {
    fmt::print("{:<8}", kClaws[claw]);
    for (int rarity = 0; rarity < kRarities; ++rarity) {
      const Outcomes cell = Attempts(attemptsPerCell, Monsters(rarity), {.claw = claw});
      byClaw[claw].insert(byClaw[claw].end(), cell.begin(), cell.end());
      fmt::print("{:>11.0f}", rates[claw][rarity] = PercentCaught(cell));
    }
    fmt::print("{:>11.0f}\n", PercentOverAllMonsters(byClaw[claw]));
  }

  report.Between("normal claw, Common monsters, %", rates[0].front(), 55, 90);
  report.Between("normal claw, Legendary monsters, %", rates[0].back(), 5, 35);
  for (size_t claw = 1; claw < kClaws.size(); ++claw) {
    report.AtLeast(fmt::format("{} claw's lead over the {} claw, points", kClaws[claw], kClaws[claw - 1]),
                   PercentOverAllMonsters(byClaw[claw]) - PercentOverAllMonsters(byClaw[claw - 1]), 5);
  }
  report.AtLeast("master claw, all monsters, %", PercentOverAllMonsters(byClaw.back()), 85);
  const auto neverCaught = [&](int monster) { return PercentCaught(byClaw[0], monster) == 0; };
  report.AtMost("monsters that the normal claw never caught", std::ranges::count_if(Monsters(), neverCaught), 0);
}

void MeasureHelpAndHindrance(Report& report) {
  const int topLevel = MachineLevelData::Instance().Count() - 1;
  const auto rate = [](const CatchTrial& trial) {
    return PercentOverAllMonsters(Attempts(3 * attemptsPerCell, Monsters(), trial));
  };
  const double plain = rate({});
  report.Note("normal claw, all monsters, %", plain);
  report.AtLeast("what fireflies take off that, points", plain - rate({.hasFireflies = true}), 3);
  report.AtLeast("what the totem at its top level adds, points", rate({.totemLevel = topLevel}) - plain, 3);
  report.AtLeast("what the rune stone's spirits add at its top level, points",
                 rate({.runeStoneLevel = topLevel}) - plain, 3);
}

void MeasureFirstCatch(Report& report) {
  const auto play = [](int index) { return Attempt({.seed = static_cast<uint64_t>(index) + 1}); };
  report.AtLeast("a new player's first catch, %", PercentCaught(InChildProcesses(attemptsPerCell, play)), 100);
}

// A full garden, whose slots take the monsters of their stages in turn.
Outcome StandBy(int round) {
  CatchTrial trial{.hasFireflies = true, .seed = static_cast<uint64_t>(round) + 1};
  for (int slot = 0; slot < std::ssize(trial.monsters); ++slot) {
    std::vector<int> natives = Monsters();
    std::erase_if(natives,
                  [slot](int idx) { return MonsterData::Instance().Rows.at(idx)._Stage != Stages::OfSlot(slot); });
    trial.monsters.at(slot) = natives.at((round + slot) % natives.size());
  }
  GameDriver game(trial.Options());
  if (!game.Boot()) return {};
  game.Run(kIdleSeconds);

  Outcome outcome{.wentThroughRock = IsAnythingInsideRock()};
  for (size_t slot = 0; slot < trial.monsters.size(); ++slot) {
    const Ref<Node> monster = GardenSceneController::Find()->monstersGOs.at(slot);
    outcome.monstersLost += !monster || monster->position.y < Ravine::spawnSpots.at(slot).y - 2;
  }
  return outcome;
}

void MeasureSoundness(Report& report) {
  int lost = 0;
  for (const Outcome& outcome : InChildProcesses(static_cast<int>(Monsters().size()), StandBy))
    lost += outcome.monstersLost;
  report.AtMost("monsters that fell from their place in ten idle minutes", lost, 0);
  report.AtMost("longest attempt, seconds of game time", std::ranges::max(everything, {}, &Outcome::seconds).seconds,
                90);
  report.AtMost("runs in which something was inside a cliff",
                std::ranges::count(everything, true, &Outcome::wentThroughRock), 0);
  report.AtMost("runs that crashed, logged an error or did not end",
                std::ranges::count(everything, false, &Outcome::isSound), 0);
  report.Note("runs", static_cast<double>(everything.size()));
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) {
  using namespace yumblet;
  if (argc > 1) attemptsPerCell = std::stoi(argv[1]);
  if (argc > 2) processes = std::stoi(argv[2]);
  Report report;
  MeasureClaws(report);
  MeasureHelpAndHindrance(report);
  MeasureFirstCatch(report);
  MeasureSoundness(report);
  return report.Summary();
}
