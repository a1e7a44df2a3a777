#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/base/temp_folder.h"
#include "support/game/game_driver.h"

namespace yumblet {

// One test as several runs of the game, on one device or more. Each run is a child process with a GameDriver of its
// own; they share a data folder, each begins at the virtual time at which the last one ended, and their failures are
// the test's. The test's own process must never make a driver.
//
//   Playthrough story;
//   story.Play({.player = VeteranPlayer()}, [&](GameDriver& game) { ...; story.Kill(game); });
//   story.PassTime(std::chrono::hours(5));
//   story.Play([&](GameDriver& game) { ... });
//
// A run sees the test's variables as they were when it began, and its changes to them are lost: pass values on with
// Tell and Hear.
class Playthrough {
 public:
  using Script = std::function<void(GameDriver&)>;

  Playthrough() = default;
  // Joins what still runs; a failure to do so is the test's, as a destructor must not throw.
  ~Playthrough();

  // Runs the script to its end, after which the game quits. The options' start and data folder are filled in.
  void Play(GameDriverOptions options, const Script& script);
  void Play(const Script& script) { Play({}, script); }
  // As Play, but returns at once, so that devices run side by side until Join.
  void Start(GameDriverOptions options, const Script& script);
  void Join();

  // Inside a run: ends its process on the spot, as a dead battery would. Calls made in the last frame never reach the
  // cloud.
  [[noreturn]] void Kill(GameDriver& game);

  // The rendezvous, inside or outside of runs. Hear blocks, without running frames, until somebody has told of that
  // topic, and returns what was told. It throws when another run has failed or nobody tells within two minutes.
  void Tell(const std::string& topic, const std::string& value = {}) const;
  std::string Hear(const std::string& topic) const;

  // Between runs.
  void PassTime(TimeSpan span) { now_ += span; }
  DateTime Now() const { return now_; }
  // Signs the second profile in to the account of the first, which must have run.
  void ShareAccount(const std::string& fromProfile, const std::string& toProfile) const;
  std::filesystem::path DeviceFolder(const std::string& profile = platform::kDefaultProfileName) const;
  // Where the runs keep their profiles and the cloud that they share.
  std::filesystem::path DataFolder() const { return folder_.Path(); }

 private:
  struct Run {
    pid_t process = 0;
    int number = 0;
  };

  [[noreturn]] void RunChild(const GameDriverOptions& options, const Script& script);
  // Reports the run's time and failures, and ends its process without any cleaning up.
  [[noreturn]] void EndRun() const;
  void Collect(const Run& run);
  std::filesystem::path ReportFile(int number) const;
  std::filesystem::path TopicFile(const std::string& topic) const;

  TempFolder folder_;
  DateTime now_ = EngineDriverOptions().start;
  // Inside a run, its own number.
  int runsStarted_ = 0;
  std::vector<Run> running_;
};

}  // namespace yumblet
