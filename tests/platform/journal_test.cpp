/*
 * Tests the journal files written by the local analytics, crash reporter and tuning services,
 * mostly by reading them back as one JSON object to a line. A temporary folder and a virtual clock
 * make file contents and time stamps exact.
 */
#include "platform/local/journal.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "base/json.h"
#include "base/strings.h"
#include "platform/local/file_analytics.h"
#include "platform/local/file_crash_reporter.h"
#include "platform/local/local_tuning.h"
#include "support/base/log_spy.h"
#include "support/base/temp_folder.h"

namespace yumblet::platform {
namespace {

namespace fs = std::filesystem;

// A missing file counts as empty, and the blank piece after the last newline is skipped. A torn
// line makes the parser throw, so reading also proves that every line is whole.
std::vector<Json> EntriesOf(const fs::path& file) {
  std::vector<Json> entries;
  for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
    if (!line.empty()) entries.push_back(Json::parse(line));
  }
  return entries;
}

class JournalTest : public testing::Test {
 protected:
  TempFolder folder;
  const fs::path file = folder.Path() / "events.jsonl";
  VirtualClock clock{DateTime::FromCalendar(2030, 5, 6)};
};

TEST_F(JournalTest, AnEventKeepsItsValuesAndTheLatestContext) {
  FileAnalytics analytics(file, clock);
  analytics.SetCurrentScreen("InitScene");
  analytics.SetUserId("u1");
  analytics.SetCurrentScreen("HomeScene");
  // The values are picked for what gets lost easily. INT64_MAX would be rounded if it passed
  // through a double, a raw newline would split the entry over two lines, and the byte \xff is not
  // valid UTF-8, so it comes back as U+FFFD.
  analytics.LogEvent("spent", {{"ticks", INT64_MAX}, {"share", 0.5}, {"item", "two\nlines \xff"}});

  EXPECT_THAT(EntriesOf(file), testing::ElementsAre(Json::parse(R"({
    "time": "2030-05-06 00:00:00", "event": "spent",
    "parameters": {"ticks": 9223372036854775807, "share": 0.5, "item": "two\nlines \ufffd"},
    "context": {"screen": "HomeScene", "user_id": "u1"}})")));
}

TEST_F(JournalTest, StaysWithinItsSizeAcrossRunsAndThreads) {
  // Twice the size allowed for a file, so a single line must be cut as well as the files being
  // rotated. Each run opens the same path again and has to count what is already there.
  const std::string huge(Journal::kFileSize * 2, 'x');
  for (int run = 0; run < 8; ++run) {
    FileCrashReporter reporter(file, clock);
    const auto flood = [&] {
      for (int line = 0; line < 12; ++line) reporter.LogLine(huge);
    };
    std::thread other(flood);
    flood();
    // Both floods must be over before the report, or it might not be the last entry.
    other.join();
    reporter.ReportNonFatal("the last");
  }
  for (const auto& entry : fs::directory_iterator(folder.Path())) EXPECT_LE(entry.file_size(), Journal::kFileSize);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
  EXPECT_EQ(EntriesOf(file).back()["parameters"]["text"], "the last");
}

TEST_F(JournalTest, AReporterThatHearsTheLogSurvivesItsOwnFailure) {
  const LogSpy log;
  FileCrashReporter reporter(folder.Path() / "missing" / "reports.jsonl", clock);
  // Closes a loop: a failed write is logged, the log calls the reporter, and the reporter fails to
  // write again. The test expects one line of complaint for both reports and no endless recursion.
  // Declared after the reporter, the subscription ends before the object it refers to.
  const Subscription listening = Log::Listen([&](LogLevel, std::string_view line) { reporter.LogLine(line); });
  reporter.ReportNonFatal("one");
  reporter.ReportNonFatal("two");
  EXPECT_EQ(Split(Trim(log.Text()), '\n').size(), 1U);
  EXPECT_THAT(log.Text(), testing::HasSubstr("cannot be written"));
}

TEST_F(JournalTest, TuningVariesItsAnswersRepeatablyAndRecordsOnlyWithConsent) {
  const auto answersOf = [&](uint64_t seed, bool hasConsent) {
    LocalTuning tuning(file, clock, seed);
    tuning.Init({.hasConsent = hasConsent});
    EXPECT_TRUE(tuning.Ask({"empty"}).Failed());
    std::string answers;
    for (int time = 0; time < 30; ++time) {
      // A question with one choice must go on giving it although it was just used, and asking it
      // in between must not upset the memory of the last offer.
      tuning.MarkUsed(tuning.Ask({"single", {{"only"}}}).Result());
      const Answer answer = tuning.Ask({"offer", {{"a"}, {"b"}, {"c"}}}).Result();
      tuning.MarkUsed(answer);
      answers += answer.value;
    }
    return answers;
  };
  const std::string answers = answersOf(1, false);
  EXPECT_THAT(std::set(answers.begin(), answers.end()), testing::ElementsAre('a', 'b', 'c'));
  // No offer comes twice in a row.
  EXPECT_EQ(std::ranges::adjacent_find(answers), answers.end());
  EXPECT_NE(answersOf(2, false), answers);
  // Has to be checked before the next call, which has consent and creates the file. That call must
  // also give the same answers, so recording may not disturb the random sequence.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(answersOf(1, true), answers);
  EXPECT_FALSE(EntriesOf(file).empty());
}

}  // namespace
}  // namespace yumblet::platform
