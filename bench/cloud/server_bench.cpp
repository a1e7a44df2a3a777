// What the real yumblet-cloud makes of 5,000 players on loopback, each of them a real client, on either store.
//   scripts/bench server [sqlite|postgres]

#include <deque>
#include <fstream>
#include <thread>

#include "busy_player.h"
#include "cloud/net/descriptor_limit.h"
#include "cloud/net/event_loop.h"
#include "cloud/remote.h"
#include "report.h"
#include "support/cloud/private_postgres.h"
#include "support/cloud/server_process.h"

namespace yumblet::cloud {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr int kCrowdSize = 5000;
constexpr std::chrono::microseconds kSavePeriod = 5s;
constexpr int kSavesEach = 6;
constexpr int kArrivingAtOnce = 250;

double PeakKibibytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  status >> word;
  return std::stod(word);
}

class Crowd {
 public:
  Crowd(const std::filesystem::path& folder, const Url& url) {
    const auto loop = std::make_shared<EventLoop>();
    while (players_.size() < kCrowdSize) {
      std::vector<AnyTask> tasks;
      for (int index = 0; index < kArrivingAtOnce; ++index) {
        const ClientOptions options{.deviceFolder = folder / std::to_string(devices_.size())};
        tasks.push_back(
            devices_.emplace_back(options, OpenRemoteCloud({.url = url, .loop = loop})).GetAuth().SignInAnonymously());
      }
      Require(WhenAll(tasks));
      while (players_.size() < devices_.size())
        tasks.push_back(players_.emplace_back(devices_[players_.size()]).Arrive());
      Require(WhenAll(tasks));
    }
  }

  // The milliseconds of each save, from when it was due: no save waits for another, and lateness counts.
  std::vector<double> Play() {
    std::vector<double> times(kCrowdSize * kSavesEach);
    std::vector<AnyTask> saves;
    const auto start = steady_clock::now();
    for (int index = 0; index < std::ssize(times); ++index) {
      const auto due = start + kSavePeriod * index / kCrowdSize;
      std::this_thread::sleep_until(due);
      const Promise<> timed;
      saves.push_back(timed.GetTask());
      players_[index % kCrowdSize].Save().Then([&time = times[index], due, timed](const Task<>& save) {
        time = std::chrono::duration<double, std::milli>(steady_clock::now() - due).count();
        save.Succeeded() ? timed.Succeed() : timed.Fail(save.Error());
      });
    }
    Require(WhenAll(saves));
    return times;
  }

 private:
  static void Require(const AnyTask& task) {
    if (Outcome(task) != kSucceeded) throw std::runtime_error("A call failed: " + task.Error().message);
  }

  std::deque<Device> devices_;
  std::deque<BusyPlayer> players_;
};

void Measure(Report& report, std::string_view store) {
  const TempFolder folder;
  std::optional<PrivatePostgres> postgres;
  if (store == "postgres") postgres.emplace(folder.Path(), PrivatePostgres::Durability::Full);
  const std::string where = postgres ? postgres->ConnectionText() : (folder.Path() / "cloud.db").string();
  ServerProcess server(folder.Path(),
                       {fmt::format("--{}={}", store, where), fmt::format("--players-per-address={}", kCrowdSize)});

  Crowd crowd(folder.Path(), server.GetUrl());
  const std::vector<double> times = crowd.Play();
  double load = 0;
  ::getloadavg(&load, 1);
  report.Note(fmt::format("{}: the machine's load, on {} cores", store, std::thread::hardware_concurrency()), load);
  report.Note(fmt::format("{}: the median save, ms", store), Percentile(times, 50));
  report.AtMost(fmt::format("{}: the 99th percentile, ms", store), Percentile(times, 99), 50);
  report.AtMost(fmt::format("{}: all the server's memory at its peak, KiB a player", store),
                PeakKibibytes(server.Process().Id()) / kCrowdSize, 100);
}

}  // namespace
}  // namespace yumblet::cloud

int main(int argc, char** argv) {
  return yumblet::Guarded("bench_server", [argc, argv] {
    yumblet::cloud::RaiseDescriptorLimit();
    yumblet::Report report;
    for (const std::string_view store : {"sqlite", "postgres"}) {
      if (argc < 2 || store == argv[1]) yumblet::cloud::Measure(report, store);
    }
    return report.Summary();
  });
}
