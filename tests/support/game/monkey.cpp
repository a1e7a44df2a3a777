#include "support/game/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "engine/application.h"
#include "engine/canvas/widget.h"
#include "engine/input/input.h"
#include "engine/input/selectable.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/economy/pending_change.h"
#include "game/home/collection/w_monsters.h"
#include "game/player/save_manager.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/engine/sight.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

constexpr long kFramesPerSecond = 60;
// Longer than anything that the game waits for by itself, and than any late call.
constexpr long kStuckFrames = 60 * kFramesPerSecond;
// As long as the driver's rest.
constexpr long kRestFrames = kFramesPerSecond / 2;
constexpr long kRecheckFrames = 5 * kFramesPerSecond;
constexpr double kLongestLateSeconds = 20;
constexpr double kLongestHangSeconds = 30;
// Of a run that counts no frame, for fear of restarting for ever.
constexpr int kMostIdleRuns = 3;

enum class Action { TapControl, TapAnywhere, Swipe, Hold, Back, Type, Wait, Pause, Fault };

// How often each comes, relative to the others.
constexpr std::array<std::pair<Action, int>, 9> kActions{{{Action::TapControl, 40},
                                                          {Action::TapAnywhere, 12},
                                                          {Action::Swipe, 8},
                                                          {Action::Hold, 8},
                                                          {Action::Back, 6},
                                                          {Action::Type, 2},
                                                          {Action::Wait, 10},
                                                          {Action::Pause, 2},
                                                          {Action::Fault, 4}}};

// What a keyboard may send, the characters that cloud keys refuse included.
constexpr std::array<std::string_view, 12> kTyped{"a", "Z", "7", " ", "é", "★", "/", ".", "#", "$", "[", "🙂"};

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string LastLines(std::string_view text, int count = 100) {
  size_t start = text.size();
  for (int lines = 0; lines <= count && start != std::string_view::npos && start > 0; ++lines) {
    start = text.rfind('\n', start - 1);
  }
  return std::string(text.substr(start == std::string_view::npos ? 0 : start + 1));
}

struct Control {
  Node* node = nullptr;
  Vec2 at{0};
};

// Everything that a finger could press in this frame, where it would press it.
std::vector<Control> ReachableControls() {
  std::vector<Control> found;
  const auto add = [&found](Node& node) {
    if (const Reach reach = Reach::Of(node); reach.position) found.push_back({&node, *reach.position});
  };
  for (Widget* widget : Scenes::FindAllOfType<Widget>()) {
    if (widget->IsInteractable()) add(widget->GetNode());
  }
  for (Selectable* selectable : Scenes::FindAllOfType<Selectable>()) add(selectable->GetNode());
  return found;
}

std::string Describe(const std::vector<Control>& controls) {
  if (controls.empty()) return "nothing can be pressed";
  std::string names = "these can be pressed:";
  for (const Control& control : controls) names += " \"" + PathOf(*control.node) + '"';
  return names;
}

// One run of the game, from its start until the frames are spent, the game quits or something fails.
class Monkey {
 public:
  Monkey(GameDriver& game, uint64_t seed, long firstFrame) : game_(game), random_(seed), firstFrame_(firstFrame) {
    game_.afterStep = [this] { AfterFrame(); };
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  ~Monkey() { game_.afterStep = nullptr; }

  void Play(long frames) {
    budget_ = frames;
    while (!IsOver()) Act();
    if (failed_) fmt::print("The log's last lines, with the monkey's doings:\n{}\n", LastLines(game_.log.Text()));
  }

  MonkeyTally tally;

 private:
  bool IsOver() const { return failed_ || tally.frames >= budget_ || Application::IsQuitRequested(); }

  void Act() {
    switch (Pick()) {
      case Action::TapControl: return TapControl();
      case Action::TapAnywhere: return TapAnywhere();
      case Action::Swipe: return Swipe();
      case Action::Hold: return Hold();
      case Action::Back: return Back();
      case Action::Type: return Type();
      case Action::Wait: return Run(Between(0.1, 5));
      case Action::Pause: return Pause();
      case Action::Fault: return ArmFault();
    }
  }

  Action Pick() {
    int total = 0;
    for (const auto& [action, weight] : kActions) total += weight;
    int roll = Whole(0, total - 1);
    for (const auto& [action, weight] : kActions) {
      roll -= weight;
      if (roll < 0) return action;
    }
    return Action::Wait;
  }

  // The monkey's doings go into the log, between the game's, for whoever replays a seed.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info("Monkey, at frame {}: {}", firstFrame_ + tally.frames, fmt::format(format, std::forward<Args>(args)...));
  }

  std::optional<Control> AnyControl() {
    const std::vector<Control> controls = ReachableControls();
    if (controls.empty()) return std::nullopt;
    return controls.at(Whole(0, controls.size() - 1));
  }

  void TapControl() {
    const std::optional<Control> control = AnyControl();
    if (!control) return TapAnywhere();
    ++tally.touches;
    Note("taps \"{}\"", PathOf(*control->node));
    game_.TapAt(control->at);
    Run(Between(0, 0.8));
  }

  void TapAnywhere() {
    ++tally.touches;
    const Vec2 at = AnyPoint();
    Note("taps at {}, {}", at.x, at.y);
    game_.TapAt(at);
  }

  void Swipe() {
    ++tally.touches;
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const float seconds = Between(0.05, 0.6);
    Note("swipes from {}, {} to {}, {} in {} s", from.x, from.y, to.x, to.y, seconds);
    game_.Swipe(from, to, seconds);
  }

  // On a control mostly, as the claw's buttons and the prize machine's flippers want.
  void Hold() {
    ++tally.touches;
    const std::optional<Control> control = Chance(0.7) ? AnyControl() : std::nullopt;
    const Vec2 at = control ? control->at : AnyPoint();
    const float seconds = Between(0.2, 3);
    Note("holds {} for {} s", control ? '"' + PathOf(*control->node) + '"' : fmt::format("{}, {}", at.x, at.y),
         seconds);
    game_.Press(at);
    Run(seconds);
    game_.Release();
  }

  void Back() {
    ++tally.backKeys;
    Note("presses the back key");
    game_.PressBack();
  }

  void Type() {
    if (!Input::IsTyping()) return Run(0.1);
    std::string text;
    for (int count = Whole(0, 24); count > 0; --count) text += kTyped.at(Whole(0, kTyped.size() - 1));
    Note("types \"{}\"", text);
    Input::FeedText(text);
    game_.Step();
    if (Chance(0.3)) game_.PressKey(EditKey::Backspace);
  }

  // Mostly a moment, sometimes an evening, now and then past midnight.
  void Pause() {
    ++tally.pauses;
    const double roll = Between(0, 1);
    const double seconds = roll < 0.6 ? Between(1, 120) : roll < 0.9 ? Between(600, 8 * 3600) : Between(20, 40) * 3600;
    Note("goes away for {} s", seconds);
    game_.StayAway(FromSeconds(seconds));
    game_.Step();
  }

  // One of the next few calls fails, hangs or comes late.
  void ArmFault() {
    ++tally.faults;
    constexpr std::array kKinds = {std::pair{cloud::Fault::Fail, "fail"}, std::pair{cloud::Fault::Hang, "hang"},
                                   std::pair{cloud::Fault::Late, "come late"}};
    const auto& [fault, name] = kKinds.at(Whole(0, kKinds.size() - 1));
    const int callNumber = Whole(1, 4);
    const float delay = Between(0.5, kLongestLateSeconds);
    Note("makes call {} from now {}", callNumber,
         fault == cloud::Fault::Late ? fmt::format("{} by {} s", name, delay) : name);
    game_.faults.Clear();
    game_.faults.Add({.fault = fault, .callNumber = callNumber, .delay = FromSeconds(delay)});
  }

  void Run(double seconds) {
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0 && !IsOver(); --frames) game_.Step();
  }

  void AfterFrame() {
    ++tally.frames;
    for (const LogSpy::Entry& error : game_.log.TakeErrorEntries()) {
      // The game reports a cloud call that failed as an error, with the call's own message.
      const bool reportsFault = error.level == LogLevel::Error && Contains(error.message, cloud::kLostConnection);
      if (!reportsFault) Fail("Logged: " + error.message);
    }
    EndHangs();
    WatchBusy();
    WatchRest();
  }

  // The connection comes back, or drops.
  void EndHangs() {
    if (game_.faults.HeldCount() == 0) {
      hangEndsAt_.reset();
      return;
    }
    if (!hangEndsAt_) hangEndsAt_ = tally.frames + std::lround(Between(1, kLongestHangSeconds) * kFramesPerSecond);
    if (tally.frames < *hangEndsAt_) return;
    const bool comesBack = Chance(0.5);
    Note("{} the held calls", comesBack ? "releases" : "fails");
    comesBack ? game_.faults.Release() : game_.faults.FailHeld();
    hangEndsAt_.reset();
  }

  void WatchBusy() {
    if (!GameDriver::IsBusy() || game_.faults.HeldCount() > 0) {
      busyFrames_ = 0;
      return;
    }
    if (++busyFrames_ < kStuckFrames) return;
    Fail(fmt::format("The game has been busy for {} seconds with no call held. {}; {}", kStuckFrames / kFramesPerSecond,
                     GameDriver::BusyState(), Describe(ReachableControls())));
  }

  // Three moments are no rest. After a failed save, the game waits under the "Connection Error" popup to start
  // afresh from the local file, and what it holds in memory no longer counts. A prize ball's battery is saved with its
  // prize, once it has landed. And the collection saves the line-up that the player makes in it when it closes.
  void WatchRest() {
    const auto* const prizeMachine = Scenes::FindOfType<PrizeMachineSceneController>();
    const bool isBallInPlay = prizeMachine && prizeMachine->gameState != PrizeMachineGameState::Idle;
    const bool isLiningUp = Scenes::FindOfType<WMonsters>() != nullptr;
    if (GameDriver::IsBusy() || !SaveManager::AcceptsSaves() || isBallInPlay || isLiningUp) {
      restFrames_ = 0;
      return;
    }
    // Once as the rest begins, and again now and then while it lasts.
    const long resting = ++restFrames_ - kRestFrames;
    if (resting < 0 || resting % kRecheckFrames != 0) return;
    ++tally.rests;
    SCOPED_TRACE(fmt::format("At rest, at frame {}", firstFrame_ + tally.frames));
    // A gain or a cost is shown some time after its save, often when the player has tapped something.
    PlayerData state = PendingChange::SavedState();
    // The lesson on batteries gives one in memory alone, which the attempt that spends it saves.
    if (TutorialManager::isCaughtSecondMonster && !TutorialManager::isCaughtThirdMonster) {
      const int inCloud = game_.CloudPlayer().catchTokens;
      if (state.catchTokens == inCloud + 1) state.catchTokens = inCloud;
    }
    game_.ExpectEqualsCloud(state, "in memory, with the changes that are still to be shown,");
    failed_ |= testing::Test::HasFailure();
  }

  void Fail(std::string_view what) {
    ADD_FAILURE() << "At frame " << firstFrame_ + tally.frames << ", in " << Scenes::ActiveName() << ": " << what;
    failed_ = true;
  }

  Vec2 AnyPoint() { return {Between(0, Screen::size.x), Between(0, Screen::size.y)}; }
  int Whole(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  int Whole(int low, size_t high) { return Whole(low, static_cast<int>(high)); }
  float Between(double low, double high) {
    return static_cast<float>(std::uniform_real_distribution(low, high)(random_));
  }
  bool Chance(double odds) { return Between(0, 1) < odds; }

  GameDriver& game_;
  std::mt19937_64 random_;
  const long firstFrame_;
  long budget_ = 0;
  bool failed_ = false;
  long busyFrames_ = 0;
  long restFrames_ = 0;
  std::optional<long> hangEndsAt_;
};

GameDriverOptions OptionsOfSave(MonkeySave save) {
  switch (save) {
    case MonkeySave::FreshDevice: return {};
    case MonkeySave::NewPlayer: return {.player = NewPlayer()};
    case MonkeySave::Veteran: return {.player = VeteranPlayer()};
  }
  return {};
}

}  // namespace

MonkeyTally& MonkeyTally::operator+=(const MonkeyTally& other) {
  frames += other.frames;
  rests += other.rests;
  touches += other.touches;
  backKeys += other.backKeys;
  pauses += other.pauses;
  faults += other.faults;
  restarts += other.restarts;
  return *this;
}

Json ToJson(const MonkeyTally& tally) {
  return {{"frames", tally.frames}, {"rests", tally.rests},   {"touches", tally.touches},  {"backKeys", tally.backKeys},
          {"pauses", tally.pauses}, {"faults", tally.faults}, {"restarts", tally.restarts}};
}

MonkeyTally TallyFromJson(const Json& json) {
  return {.frames = json.at("frames"),
          .rests = json.at("rests"),
          .touches = json.at("touches"),
          .backKeys = json.at("backKeys"),
          .pauses = json.at("pauses"),
          .faults = json.at("faults"),
          .restarts = json.at("restarts")};
}

MonkeySave SaveOfSeed(uint64_t seed) { return static_cast<MonkeySave>(seed % 3); }

std::string NameOf(MonkeySave save) {
  constexpr std::array kNames = {"a fresh device", "a new player", "a veteran"};
  return kNames.at(static_cast<size_t>(save));
}

MonkeyTally PlayMonkey(uint64_t seed, long frames) {
  SCOPED_TRACE(fmt::format("Monkey seed {}, from {}: replay with scripts/bench monkey --seed {} --frames {}", seed,
                           NameOf(SaveOfSeed(seed)), seed, frames));
  Playthrough story;
  MonkeyTally total;
  for (int run = 1, idleRuns = 0; total.frames < frames && idleRuns < kMostIdleRuns && !testing::Test::HasFailure();
       ++run) {
    GameDriverOptions options = run == 1 ? OptionsOfSave(SaveOfSeed(seed)) : GameDriverOptions();
    options.seed = seed;
    const std::string topic = fmt::format("tally of run {}", run);
    story.Play(options, [&](GameDriver& game) {
      Monkey monkey(game, seed * 1000 + run, total.frames);
      monkey.Play(frames - total.frames);
      story.Tell(topic, ToJson(monkey.tally).dump());
    });
    MonkeyTally played;
    try {
      played = TallyFromJson(Json::parse(story.Hear(topic)));
    } catch (const std::runtime_error&) {
      // The run crashed, which has failed the test.
      break;
    }
    idleRuns = played.frames == 0 ? idleRuns + 1 : 0;
    total += played;
    total.restarts += run > 1 ? 1 : 0;
  }
  return total;
}

}  // namespace yumblet
