/*
 * Runs each script in a forked child process and brings its time and failures back through files
 * in the shared folder. Start forks and remembers the run, RunChild plays the script in the child,
 * EndRun writes the report there, and Collect waits for the process and repeats its failures in
 * the parent. The fork copies the memory, so whatever a child changes in its members reaches the
 * parent only by way of the report. Tell and Hear pass values between the processes as topic
 * files.
 */
#include "support/game/playthrough.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "base/files.h"

namespace yumblet {
namespace {

constexpr std::chrono::minutes kPatience(2);
constexpr std::chrono::milliseconds kPollInterval(10);
// A run that fails tells of this, so that nobody waits for it.
constexpr const char* kFailureTopic = "a run has failed";

const testing::TestResult& TestResult() { return *testing::UnitTest::GetInstance()->current_test_info()->result(); }

// In a run: how many results the test had before it.
int inheritedResults = 0;

}  // namespace

// Start puts the new run last in the list, so only that one is waited for, and runs started
// earlier go on beside it.
void Playthrough::Play(GameDriverOptions options, const Script& script) {
  Start(std::move(options), script);
  Collect(running_.back());
  running_.pop_back();
}

void Playthrough::Start(GameDriverOptions options, const Script& script) {
  options.start = now_;
  options.dataFolder = folder_.Path();
  // No two runs may make up the same account id or connection id.
  options.seed = options.seed * 1000 + ++runsStarted_;
  // Output still in the buffers would be copied into the child and printed a second time by its
  // own flush.
  std::fflush(nullptr);
  const pid_t process = ::fork();
  if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
  // RunChild never returns, so only the parent goes on to the list of runs.
  if (process == 0) RunChild(options, script);
  running_.push_back({process, runsStarted_});
}

Playthrough::~Playthrough() {
  try {
    Join();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "Thrown: " << error.what();
  }
}

void Playthrough::Join() {
  // The list is emptied before the waiting begins, so a later Join, such as the destructor's, does
  // not wait for the same processes again.
  for (const Run& run : std::exchange(running_, {})) Collect(run);
}

// The death signal ends the run along with its parent, so it does not linger after an aborted
// test. The child also inherits the results recorded so far: with 3 of them, its own begin at
// index 3.
void Playthrough::RunChild(const GameDriverOptions& options, const Script& script) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  inheritedResults = TestResult().total_part_count();
  try {
    GameDriver game(options);
    script(game);
    // A script that throws never gets here, so its report carries the time at which the run began.
    now_ = game.clock.UtcNow();
  } catch (const std::exception& exception) {
    ADD_FAILURE() << "Thrown: " << exception.what();
  }
  EndRun();
}

// EndRun does not return and the driver is never destroyed, so the logged errors must become
// failures here, before the report is written.
void Playthrough::Kill(GameDriver& game) {
  for (const std::string& error : game.log.TakeErrors()) ADD_FAILURE() << "Logged: " << error;
  now_ = game.clock.UtcNow();
  EndRun();
}

void Playthrough::EndRun() const {
  Json report = {{"ticks", now_.ticks}, {"failures", Json::array()}};
  for (int index = inheritedResults; index < TestResult().total_part_count(); ++index) {
    const testing::TestPartResult& part = TestResult().GetTestPartResult(index);
    if (!part.failed()) continue;
    report["failures"].push_back({part.file_name() ? part.file_name() : "", part.line_number(), part.message()});
    Tell(kFailureTopic);
  }
  // Dumping text that is not valid UTF-8 would throw by default. Replacing the bad bytes lets a
  // failure message with any content through.
  WriteFileDurably(ReportFile(runsStarted_), report.dump(-1, ' ', false, Json::error_handler_t::replace));
  // _exit flushes no buffers and runs no destructors, so the output is pushed out by hand.
  std::fflush(nullptr);
  ::_exit(0);
}

void Playthrough::Collect(const Run& run) {
  int status = 0;
  ::waitpid(run.process, &status, 0);
  const std::optional<std::string> text = ReadFile(ReportFile(run.number));
  // No report means that the process ended before EndRun could write one. Telling of the failure
  // releases the runs that wait in Hear.
  if (!text) {
    Tell(kFailureTopic);
    ADD_FAILURE() << "Run " << run.number << " crashed, with the wait status " << status;
    return;
  }
  const Json report = Json::parse(*text);
  // Runs side by side end at different times. If one ends at hour 5 and the next one collected at
  // hour 3, the time stays at hour 5.
  now_ = std::max(now_, DateTime{report.at("ticks")});
  for (const Json& failure : report.at("failures")) {
    ADD_FAILURE_AT(failure.at(0).get<std::string>().c_str(), failure.at(1).get<int>())
        << "In run " << run.number << ": " << failure.at(2).get<std::string>();
  }
}

void Playthrough::Tell(const std::string& topic, const std::string& value) const {
  WriteFileDurably(TopicFile(topic), value);
}

// The patience is real time, not the game's virtual time. The topic is looked for at least once,
// even when a run has already failed. Nothing here removes its file, so hearing it again does not
// wait for a new Tell.
std::string Playthrough::Hear(const std::string& topic) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  do {
    if (const auto value = ReadFile(TopicFile(topic))) return *value;
    std::this_thread::sleep_for(kPollInterval);
  } while (!std::filesystem::exists(TopicFile(kFailureTopic)) && std::chrono::steady_clock::now() < deadline);
  throw std::runtime_error("Nobody told of \"" + topic + "\".");
}

void Playthrough::ShareAccount(const std::string& fromProfile, const std::string& toProfile) const {
  std::filesystem::copy_file(DeviceFolder(fromProfile) / "sign_in.json", DeviceFolder(toProfile) / "sign_in.json",
                             std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path Playthrough::DeviceFolder(const std::string& profile) const {
  return platform::Profile(folder_.Path(), profile).DeviceFolder();
}

std::filesystem::path Playthrough::ReportFile(int number) const {
  return folder_.Path() / fmt::format("{}.report", number);
}

std::filesystem::path Playthrough::TopicFile(const std::string& topic) const {
  return folder_.Path() / (topic + ".topic");
}

}  // namespace yumblet
