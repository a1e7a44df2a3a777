// What the embedded cloud costs: a save beside bare SQLite, a million players beside a thousand, and doing nothing.

#include <ctime>
#include <thread>

#include "base/random.h"
#include "busy_player.h"
#include "cloud/key_maker.h"
#include "cloud/service/layout.h"
#include "cloud/store/sqlite.h"
#include "cloud/store/sqlite_store.h"
#include "report.h"
#include "support/cloud/cloud_fixture.h"

namespace yumblet::cloud {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 1000;

// The cloud of so many players, one of whom is playing and is well into the game.
class World {
 public:
  explicit World(int players) {
    AddPlayers(players - 1);
    device_.SignIn();
    Await(player_.emplace(device_).Arrive());
  }

  void Save() { Await(player_->Save()); }

  void ReadLeaderboard() {
    if (Await(device_.At(kPlayers).OrderByChild(kPlayerRank).LimitToLast(50).Get()).Children().size() != 50) {
      throw std::runtime_error("The leaderboard is short");
    }
  }

  Sqlite::Rows SavedRows() {
    return Sqlite(File(), 5s)
        .Run("SELECT collection, id, body FROM documents WHERE collection IN (?, ?, ?) AND id = ?",
             {kPlayers, kPlayerPrivate, kPlayerPublicRead, player_->Id()});
  }

  void StopListening() { player_->StopListening(); }
  std::filesystem::path File() const { return folder_.Path() / "cloud.db"; }
  Device& GetDevice() { return device_; }

 private:
  // Each has a row in every collection that a save touches. They go in by id, which is quickest.
  void AddPlayers(int count) {
    KeyMaker keys(1);
    std::vector<std::string> ids(count);
    std::ranges::generate(ids, [&] { return keys.RandomKey(); });
    std::ranges::sort(ids);
    RandomSource random(2);
    OpenSqliteStore(File())->Transact(Access::Write, [&](Transaction& transaction) {
      for (const std::string& id : ids) {
        const int exp = random.Range(0, 1'000'000);
        transaction.Put({kPlayers, id},
                        fmt::format(R"({{"playerLevel":9,"playerName":"Rodozaz7","totalExp":{}}})", exp), exp);
        transaction.Put({kPlayerPrivate, id}, R"({"gold":100})", std::nullopt);
        transaction.Put({kPlayerPublicRead, id}, R"({"machinesLevel":[0,0,0]})", std::nullopt);
        transaction.Put({kDeviceTokens, id}, '"' + id + '"', std::nullopt);
      }
    });
  }

  TempFolder folder_;
  Device device_{{.cloudFile = File(), .deviceFolder = folder_.Path()}};
  std::optional<BusyPlayer> player_;
};

// Writes the rows of a save, ready made, straight into a cloud file of the same size with the same durability.
class BareSaver {
 public:
  BareSaver() {
    world_.Save();
    rows_ = world_.SavedRows();
    world_.StopListening();
    sqlite_.UseWriteAheadLog();
  }

  void Save() {
    ++saves_;
    sqlite_.Run("BEGIN IMMEDIATE");
    for (const auto& row : rows_) {
      // SQLite skips a row that has not changed, so the last byte differs from save to save.
      const std::string body = row[2] + (saves_ % 2 ? ' ' : '\n');
      sqlite_.Run("UPDATE documents SET rank = ?, body = ? WHERE collection = ? AND id = ?",
                  {row[0] == kPlayers ? Sqlite::Parameter(saves_) : nullptr, body, row[0], row[1]});
    }
    sqlite_.Run("COMMIT");
  }

 private:
  World world_{1000};
  Sqlite sqlite_{world_.File(), 5s};
  Sqlite::Rows rows_;
  int64_t saves_ = 0;
};

// The median milliseconds of each. They take turns, so that a busy machine slows both alike.
std::pair<double, double> Race(const Action& first, const Action& second) {
  std::vector<double> firstTimes, secondTimes;
  for (int round = 0; round < kRounds; ++round) {
    firstTimes.push_back(Milliseconds(first));
    secondTimes.push_back(Milliseconds(second));
  }
  return {Percentile(firstTimes, 50), Percentile(secondTimes, 50)};
}

void Compare(Report& report, std::string_view what, const Action& work, std::string_view base, const Action& baseWork) {
  const auto [time, baseTime] = Race(work, baseWork);
  report.Note(fmt::format("{}, ms", what), time);
  report.Note(fmt::format("{}, ms", base), baseTime);
  report.AtMost("  the one over the other", time / baseTime, 2);
}

void MeasureIdling(Report& report, World& world) {
  const double waits = Milliseconds([&] {
    for (int round = 0; round < kRounds; ++round) world.GetDevice().WaitUntilIdle();
  });
  report.Note("WaitUntilIdle with nothing in flight, microseconds", waits * 1000 / kRounds);
  const std::clock_t start = std::clock();
  std::this_thread::sleep_for(2s);
  report.Note("an idle client with three listeners, percent of a core", 50.0 * (std::clock() - start) / CLOCKS_PER_SEC);
}

void MeasureHearing(Report& report, World& world) {
  const CloudFile otherGame(world.File());
  std::vector<double> delays;
  for (int round = 0; round < 30; ++round) {
    const std::string path = fmt::format("players/other/round{}", round);
    const Promise<> heard;
    const Subscription listening = world.GetDevice().At(path).OnValueChanged([heard](const ListenerEvent& event) {
      if (event.snapshot.Exists()) heard.Succeed();
    });
    world.GetDevice().WaitUntilIdle();
    otherGame.Write(path, true);
    delays.push_back(Milliseconds([&] { heard.GetTask().Wait(); }));
  }
  report.AtMost("longest wait to hear another game's write, ms", Percentile(delays, 100), 200);
}

int Run() {
  Report report;
  World small(1000);
  MeasureIdling(report, small);
  MeasureHearing(report, small);

  BareSaver bare;
  Compare(report, "a save", [&] { small.Save(); }, "a bare durable transaction of its rows", [&] { bare.Save(); });

  World large(1'000'000);
  Compare(report, "a save among 1,000,000 players", [&] { large.Save(); }, "among 1,000", [&] { small.Save(); });
  Compare(
      report, "the leaderboard of 1,000,000 players", [&] { large.ReadLeaderboard(); }, "of 1,000",
      [&] { small.ReadLeaderboard(); });
  return report.Summary();
}

}  // namespace
}  // namespace yumblet::cloud

int main() {
  return yumblet::Guarded("bench_cloud", [] { return yumblet::cloud::Run(); });
}
