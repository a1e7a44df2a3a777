/*
 * Checks events, tasks, dates and files at their edges: listeners that leave or throw during a
 * call, promises settled twice or dropped, a write that fails and a lock that is taken. Each test
 * stands alone, and those on files work in a temporary folder of their own.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/date_time.h"
#include "base/event.h"
#include "base/files.h"
#include "base/task.h"
#include "support/base/log_spy.h"
#include "support/base/temp_folder.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Event, CallsASnapshotAndSkipsThoseWhoLeft) {
  Event<> event;
  std::string heard;
  Subscription leaver;
  Subscription latecomer;
  // While the event is being raised, this listener removes one that is still to come and adds a
  // new one. The leaver must stay silent although it was there at the start, and the latecomer has
  // to wait for the next call.
  const Subscription first = event.Subscribe([&] {
    heard += "first ";
    leaver.End();
    latecomer = event.Subscribe([&] { heard += "late "; });
  });
  leaver = event.Subscribe([&] { heard += "leaver "; });
  const Subscription last = event.Subscribe([&] { heard += "last"; });
  event();
  EXPECT_EQ(heard, "first last");
}

TEST(Event, AnExceptionEndsOnlyItsListener) {
  LogSpy log;
  Event<int> event;
  int heard = 0;
  const Subscription thrower = event.Subscribe([](int) { throw std::runtime_error("broken"); });
  const Subscription listener = event.Subscribe([&](int value) { heard = value; });
  event(7);
  EXPECT_EQ(heard, 7);
  // The exception ends up in the log instead of reaching the code that raised the event.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST(Task, KeepsItsFirstOutcomeAcrossThreads) {
  const Promise<int> promise;
  const Task<int> task = promise.GetTask();
  // Joined at once, so the success from the other thread surely comes before the failure below.
  std::jthread([promise] { promise.Succeed(3); }).join();
  promise.Fail({.message = "too late"});
  EXPECT_EQ(task.Result(), 3);
}

TEST(Task, AnAbandonedPromiseFailsWhateverWaitsForIt) {
  std::optional<Promise<>> promise(std::in_place);
  const Task<> task = promise->GetTask();
  const AnyTask all = WhenAll({SucceededTask(), task});
  EXPECT_FALSE(all.IsDone());
  // Destroys the only promise. Its task ends as cancelled, and WhenAll counts that as a failure
  // although its other part succeeded.
  promise.reset();
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  EXPECT_TRUE(all.Failed());
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  // A tick is 100 nanoseconds, so the extra one shows in the last digit of the ticks and is
  // dropped from the text and the milliseconds. Another 59 seconds reach midnight after the leap
  // day, which is 1 March.
  const DateTime moment = DateTime::FromCalendar(2024, 2, 29) + 23h + 59min + 1s + TimeSpan(1);
  EXPECT_EQ(moment.ticks, 638'448'479'410'000'001);
  EXPECT_EQ(moment.ToString(), "2024-02-29 23:59:01");
  EXPECT_EQ(moment.UnixMilliseconds(), 1'709'251'141'000);
  EXPECT_EQ((moment + 59s).Date(), DateTime::FromCalendar(2024, 3, 1));
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
  const TempFolder folder;
  const auto path = folder.Path() / "save";
  WriteFileDurably(path, "old");
  // A directory of this name makes the write fail before the old content is touched.
  std::filesystem::create_directory(folder.Path() / "save.tmp");
  EXPECT_THROW(WriteFileDurably(path, "new"), std::system_error);
  EXPECT_EQ(ReadFile(path), "old");
}

TEST(Files, ALockHasOneHolderAtATime) {
  const TempFolder folder;
  const auto path = folder.Path() / "lock";
  {
    const FileDescriptor held = TryLockFile(path);
    EXPECT_TRUE(held);
    // Tried by the very process that holds the lock, which is no exception. The end of the block
    // destroys `held` and so frees the lock.
    EXPECT_FALSE(TryLockFile(path));
  }
  EXPECT_TRUE(TryLockFile(path));
}

}  // namespace
}  // namespace yumblet
