// How often the bots catch what, with which claw: the careful bot, which knows where the claw is, and the person-like
// one, which sees only the screen and reacts late. Every attempt is a process of its own that boots the real game.
//   bench_claw [ATTEMPTS_PER_CELL [PROCESSES [claws]]]
// With "claws" it measures only the table of claws and rarities, and what holds for every run, as a quick look while
// tuning.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/game_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/constants.h"
#include "game/data/machine_level_data.h"
#include "game/data/monster_data.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/garden/stages.h"
#include "game/monsters/monster.h"
#include "report.h"
#include "support/game/catch_trial.h"
#include "support/game/claw_bot.h"
#include "support/game/garden_steps.h"
#include "support/game/person_bot.h"

namespace yumblet {
namespace {

constexpr std::array kClaws{"normal", "super", "ultra", "master"};
constexpr std::array kRarityNames{"Common", "Uncommon", "Rare", "Legendary"};
constexpr int kRarities = 4;
// The drone's body this far past the edge of the view has left the view.
constexpr float kOutOfView = 0.05F;
// A monster turned further than this lies on its side.
constexpr float kTipped = 45;

enum class Bot { Careful, Person };
constexpr std::array kBotNames{"careful", "person-like"};
constexpr float kIdleSeconds = 600;

int attemptsPerCell = 100;
int processes = static_cast<int>(std::thread::hardware_concurrency());

struct Outcome {
  // Stays false when the process crashed, logged an error or never ended its attempt.
  bool isSound = false;
  bool isCaught = false;
  bool wentThroughRock = false;
  bool pushedOffLedge = false;
  bool tippedOrPinned = false;
  bool leftTheView = false;
  double seconds = 0;
  int monster = 0;
  int monstersLost = 0;
  // Who played what, and how a monster came off its ledge, for the runs in which one did.
  int claw = 0;
  Bot bot = Bot::Careful;
  int slot = 0;
  uint64_t seed = 0;
  std::array<char, 8192> story{};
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

// What the claw and the monsters did lately, told when a monster has come off its ledge.
class Diary {
 public:
  void Look() {
    const GardenSceneController& garden = Garden();
    const ClawController* const claw = garden.clawController.Get();
    if (!claw) return;
    if (claw->clawState == ClawState::Grabbing && grabbedAt_ < 0) grabbedAt_ = Time::Now();
    const Rigidbody& holder = *claw->holderRB;
    const char state = "IDGL"[static_cast<int>(claw->clawState)];
    std::string line = fmt::format("{:7.2f} {} holder ({:5.2f} {:6.2f}) v ({:5.2f} {:5.2f}) {:5.1f} grips", Time::Now(),
                                   state, holder.Position().x, holder.Position().y, holder.Velocity().x,
                                   holder.Velocity().y, holder.Rotation());
    for (const auto* grips : {&claw->leftGrips, &claw->rightGrips}) {
      for (const Ref<HingeJoint>& grip : *grips) line += fmt::format(" {:5.1f}", grip->Angle());
    }
    for (const Ref<Node>& node : garden.monstersGOs) {
      if (!node) continue;
      const Rigidbody& rb = *node->Get<Rigidbody>();
      line += fmt::format(" | {} {} ({:5.2f} {:6.2f}) v ({:5.2f} {:5.2f}) {:6.1f}", node->Get<Monster>()->spawnIdx,
                          "IPS"[static_cast<int>(node->Get<Monster>()->state)], rb.Position().x, rb.Position().y,
                          rb.Velocity().x, rb.Velocity().y, std::remainder(rb.Rotation(), 360.F));
    }
    for (const std::string& touch : std::exchange(touches_, {})) line += " " + touch;
    lines_.push_back(std::move(line));
    if (lines_.size() > kLines) lines_.pop_front();
  }

  void Touched(std::string touch) { touches_.push_back(std::move(touch)); }

  void Tell(std::span<char> story) const {
    std::string text = grabbedAt_ < 0 ? std::string("before the grab\n") : fmt::format("grab at {:.2f}\n", grabbedAt_);
    for (const std::string& line : lines_) text += line + "\n";
    const size_t size = std::min(text.size(), story.size() - 1);
    std::copy_n(text.end() - static_cast<std::ptrdiff_t>(size), size, story.begin());
  }

 private:
  static constexpr size_t kLines = 44;
  std::deque<std::string> lines_;
  std::vector<std::string> touches_;
  double grabbedAt_ = -1;
};

Diary diary;

// Tells the diary which part of the claw a monster bumps into, and how hard.
class TouchWatcher : public Component, public ContactListener {
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.other.GetNode().tag != kClawTag) return;
    diary.Touched(fmt::format("[{:.2f} {} {:.1f}]", Time::Now(), collision.other.GetNode().name, collision.impulse));
  }
};

// On the way down, before the grips close, the claw is at a monster and has turned it over, or pressed it against
// rock, so that rock touches the monster's side or top.
bool IsMonsterTippedOrPinned(ClawController& claw, Node& monster) {
  const Collider* const body = monster.Get<Collider>();
  const Rigidbody* const rb = monster.Get<Rigidbody>();
  if (!body || !rb || !body->Bounds().Overlaps(claw.Bounds())) return false;
  if (std::abs(std::remainder(rb->Rotation(), 360.F)) > kTipped) return true;
  return IsPressedIntoRock(monster);
}

bool IsAnyMonsterTippedOrPinned() {
  const GardenSceneController& garden = Garden();
  ClawController* const claw = garden.clawController.Get();
  if (!claw || claw->clawState != ClawState::Dropping) return false;
  return std::ranges::any_of(garden.monstersGOs, [claw](const Ref<Node>& monster) {
    return monster && !monster->Get<Monster>()->isFlying && IsMonsterTippedOrPinned(*claw, *monster);
  });
}

// During play, any part of the drone's body, as its outline is drawn, lies beyond the side of the view. The close-ups
// of a slipping monster and of a catch show less on purpose.
bool HasClawLeftTheView() {
  const ClawController* const claw = Garden().clawController.Get();
  const Camera* const camera = Camera::Main();
  if (!claw || !camera || Garden().gameState != GardenGameState::Started) return false;
  const Rect view = camera->View();
  if (view.Size().x < 2 * Constants::SCREEN_HORIZONTAL_EDGE - kOutOfView) return false;
  const SpriteRenderer& body = *claw->holderRB->GetNode().GetInChildren<SpriteRenderer>();
  const Transform toWorld = body.GetNode().WorldTransform();
  for (const SpriteShape& shape : body.sprite.Shapes("collider")) {
    for (const Vec2 point : shape.points) {
      const float x = (toWorld * point).x;
      if (x < view.min.x - kOutOfView || x > view.max.x + kOutOfView) return true;
    }
  }
  return false;
}

// Nothing is fast enough to cross a ledge between two looks. A monster that came off its ledge on the way down, or
// while the grips closed, was pushed off it by the claw: a grip that squeezes it over the edge shoves it as surely as
// an arm that sinks beside it, and a monster shoved just before the grab would otherwise fall unseen. Those that fly do
// not fall, and the storm cloud's leaps away from the claw are its own.
void Watch(Outcome& outcome) {
  if (Time::FrameCount() % 3 != 0) return;
  for (const Ref<Node>& monster : Garden().monstersGOs) {
    if (monster && !monster->Get<TouchWatcher>()) monster->Add<TouchWatcher>();
  }
  diary.Look();
  outcome.wentThroughRock |= IsAnythingInsideRock();
  if (!outcome.pushedOffLedge && MonsterOffItsLedge()) {
    outcome.pushedOffLedge = true;
    diary.Tell(outcome.story);
  }
  outcome.tippedOrPinned |= IsAnyMonsterTippedOrPinned();
  outcome.leftTheView |= HasClawLeftTheView();
}

template <class Player>
Outcome Play(Player& bot) {
  Outcome outcome;
  bot.onMove = [&outcome] { Watch(outcome); };
  outcome.isCaught = bot.Attempt() == GardenGameState::Succeed;
  outcome.seconds = bot.Seconds();
  return outcome;
}

Outcome Attempt(const GameDriverOptions& options, Bot kind = Bot::Careful) {
  GameDriver game(options);
  if (!game.Boot()) return {};
  if (kind == Bot::Person) {
    PersonBot bot(game, options.seed * 7919 + 17);
    return Play(bot);
  }
  ClawBot bot(game);
  return Play(bot);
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
Outcomes Attempts(int count, const std::vector<int>& monsters, CatchTrial trial, Bot kind = Bot::Careful) {
  return InChildProcesses(count, [&](int index) {
    const auto [round, turn] = std::div(index, static_cast<int>(monsters.size()));
    const int monster = monsters.at(turn);
    const int stage = MonsterData::Instance().Rows.at(monster)._Stage - 1;
    const int slot = Stages::spawnIdxStartPerStage.at(stage) + round % Stages::spawnIndexesPerStage.at(stage);
    trial.monsters = CatchTrial::Only(monster, slot);
    trial.seed = 1000 * monster + round + 1;
    Outcome outcome = Attempt(trial.Options(), kind);
    outcome.monster = monster;
    outcome.claw = trial.claw;
    outcome.bot = kind;
    outcome.slot = slot;
    outcome.seed = trial.seed;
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

// Each monster counts the same, however often it was tried. A short run may not reach every monster: those that were
// not tried are left out, rather than making the whole figure meaningless.
double PercentOverAllMonsters(const Outcomes& outcomes) {
  double sum = 0;
  int tried = 0;
  for (const int monster : Monsters()) {
    if (std::ranges::none_of(outcomes, [monster](const Outcome& outcome) { return outcome.monster == monster; }))
      continue;
    sum += PercentCaught(outcomes, monster);
    ++tried;
  }
  return sum / tried;
}

using Rates = std::array<std::array<double, kRarities>, kClaws.size()>;
using ByClaw = std::array<Outcomes, kClaws.size()>;

void MeasureClaws(Report& report) {
  std::array<ByClaw, 2> byClaw;
  std::array<Rates, 2> rates{};
  fmt::print("Catches in 100, of {} attempts a cell: the careful bot | the person-like bot\n", attemptsPerCell);
  fmt::print("{:<8}", "");
  for (const char* rarity : kRarityNames) fmt::print("{:>16}", rarity);
  fmt::print("{:>16}\n", "all");
  for (int claw = 0; claw < std::ssize(kClaws); ++claw) {
    fmt::print("{:<8}", kClaws[claw]);
    for (int rarity = 0; rarity < kRarities; ++rarity) {
      for (const Bot kind : {Bot::Careful, Bot::Person}) {
        const int bot = static_cast<int>(kind);
        const Outcomes cell = Attempts(attemptsPerCell, Monsters(rarity), {.claw = claw}, kind);
        byClaw[bot][claw].insert(byClaw[bot][claw].end(), cell.begin(), cell.end());
        rates[bot][claw][rarity] = PercentCaught(cell);
      }
      fmt::print("{:>9.0f} | {:<4.0f}", rates[0][claw][rarity], rates[1][claw][rarity]);
      std::fflush(stdout);
    }
    fmt::print("{:>9.0f} | {:<4.0f}\n", PercentOverAllMonsters(byClaw[0][claw]),
               PercentOverAllMonsters(byClaw[1][claw]));
  }

  report.Between("careful bot, normal claw, Common monsters, %", rates[0][0].front(), 55, 90);
  report.Between("careful bot, normal claw, Legendary monsters, %", rates[0][0].back(), 5, 35);
  const ByClaw& careful = byClaw[0];
  for (size_t claw = 1; claw < kClaws.size(); ++claw) {
    report.AtLeast(fmt::format("careful bot, {} claw's lead over the {} claw, points", kClaws[claw], kClaws[claw - 1]),
                   PercentOverAllMonsters(careful[claw]) - PercentOverAllMonsters(careful[claw - 1]), 5);
  }
  report.AtLeast("careful bot, master claw, all monsters, %", PercentOverAllMonsters(careful.back()), 85);
  const auto neverCaught = [&](int monster) { return PercentCaught(careful[0], monster) == 0; };
  report.AtMost("monsters that the careful bot never caught with the normal claw",
                std::ranges::count_if(Monsters(), neverCaught), 0);

  const std::array<double, kRarities>& person = rates[1][0];
  report.AtLeast("person-like bot, normal claw, Common monsters, %", person[0], 55);
  report.AtLeast("person-like bot, normal claw, Uncommon monsters, %", person[1], 40);
  report.AtLeast("person-like bot, normal claw, Rare monsters, %", person[2], 20);
  report.Between("person-like bot, normal claw, Legendary monsters, %", person[3], 3, 15);
  for (size_t claw = 1; claw < kClaws.size(); ++claw) {
    report.AtLeast(
        fmt::format("person-like bot, {} claw's lead over the {} claw, points", kClaws[claw], kClaws[claw - 1]),
        PercentOverAllMonsters(byClaw[1][claw]) - PercentOverAllMonsters(byClaw[1][claw - 1]), 5);
  }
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

// Every run that pushed a monster off, with the last two seconds of it: time, state, the holder and the grips,
// then for each monster its slot, state, place, speed and tilt, and the parts of the claw that it bumped.
void TellPushes() {
  for (const Outcome& outcome : everything) {
    if (!outcome.pushedOffLedge) continue;
    fmt::print("Pushed off: {} claw, {} bot, slot {}, monster {}, seed {}\n{}\n", kClaws.at(outcome.claw),
               kBotNames.at(static_cast<int>(outcome.bot)), outcome.slot, outcome.monster, outcome.seed,
               outcome.story.data());
  }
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
  report.AtMost("runs in which the claw pushed a monster off its ledge",
                std::ranges::count(everything, true, &Outcome::pushedOffLedge), 0);
  TellPushes();
  report.Note("runs in which the claw tipped a monster over or pinned it against rock",
              static_cast<double>(std::ranges::count(everything, true, &Outcome::tippedOrPinned)));
  report.AtMost("runs in which the drone's body left the view",
                std::ranges::count(everything, true, &Outcome::leftTheView), 0);
  report.AtMost("runs that crashed, logged an error or did not end",
                std::ranges::count(everything, false, &Outcome::isSound), 0);
  report.Note("runs", static_cast<double>(everything.size()));
}

}  // namespace
}  // namespace yumblet

namespace {

// A whole number of at least 1, or nothing.
std::optional<int> CountFrom(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 1) return std::nullopt;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace yumblet;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<int> attempts = args.empty() ? attemptsPerCell : CountFrom(args[0]);
  const std::optional<int> children = args.size() < 2 ? processes : CountFrom(args[1]);
  if (!attempts || !children || args.size() > 3 || (args.size() == 3 && args[2] != "claws")) {
    fmt::print(stderr,
               "usage: bench_claw [ATTEMPTS [PROCESSES [claws]]]\n"
               "  ATTEMPTS   attempts in each cell of the claws' table (default {})\n"
               "  PROCESSES  attempts played side by side (default {})\n"
               "  claws      only the table of claws, and the checks of every run\n",
               attemptsPerCell, processes);
    return args.size() == 1 && (args[0] == "--help" || args[0] == "-h") ? 0 : 2;
  }
  attemptsPerCell = *attempts;
  processes = *children;
  const bool isQuick = args.size() == 3;
  Report report;
  MeasureClaws(report);
  if (!isQuick) {
    MeasureHelpAndHindrance(report);
    MeasureFirstCatch(report);
  }
  MeasureSoundness(report);
  return report.Summary();
}
