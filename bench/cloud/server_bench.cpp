// What the real yumblet-cloud makes of 5,000 players on loopback, each of them a real client, on either store; and how
// long another player's small read and login take while one address floods the listeners of the leaderboard or of a
// garden log, or signs up.
//   scripts/bench server [sqlite|postgres] [crowd|flood]

#include <atomic>
#include <deque>
#include <fstream>
#include <thread>

#include "busy_player.h"
#include "cloud/net/descriptor_limit.h"
#include "cloud/net/event_loop.h"
#include "cloud/remote.h"
#include "report.h"
#include "support/cloud/private_postgres.h"
#include "support/cloud/raw_socket.h"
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

// A server of the bench's own on the store that it measures, with its files and its database in a folder of its own.
class StoreServer {
 public:
  StoreServer(std::string_view store, std::vector<std::string> options)
      : postgres_(store == "postgres"
                      ? std::make_optional<PrivatePostgres>(folder_.Path(), PrivatePostgres::Durability::Full)
                      : std::nullopt),
        server_(folder_.Path(), WithStore(store, std::move(options))) {}

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  const Url& GetUrl() const { return server_.GetUrl(); }
  auto ProcessId() { return server_.Process().Id(); }

 private:
  std::vector<std::string> WithStore(std::string_view store, std::vector<std::string> options) const {
    const std::string where = postgres_ ? postgres_->ConnectionText() : (folder_.Path() / "cloud.db").string();
    options.insert(options.begin(), fmt::format("--{}={}", store, where));
    return options;
  }

  const TempFolder folder_;
  std::optional<PrivatePostgres> postgres_;
  ServerProcess server_;
};

void Measure(Report& report, std::string_view store) {
  StoreServer server(store, {fmt::format("--players-per-address={}", kCrowdSize)});

  Crowd crowd(server.Folder(), server.GetUrl());
  const std::vector<double> times = crowd.Play();
  double load = 0;
  ::getloadavg(&load, 1);
  report.Note(fmt::format("{}: the machine's load, on {} cores", store, std::thread::hardware_concurrency()), load);
  report.Note(fmt::format("{}: the median save, ms", store), Percentile(times, 50));
  report.AtMost(fmt::format("{}: the 99th percentile, ms", store), Percentile(times, 99), 50);
  report.AtMost(fmt::format("{}: all the server's memory at its peak, KiB a player", store),
                PeakKibibytes(server.ProcessId()) / kCrowdSize, 100);
}

// The flood: connections of one address that listen to the leaderboard twice each, while one of its accounts keeps
// changing its experience. Every player there has a profile of the largest kind that the cloud takes.
constexpr int kFloodConnections = 46;
constexpr int kFloodChanges = 26;
constexpr auto kFloodTime = 10s;
constexpr int kBystanderReads = 400;

class Flood {
 public:
  Flood(const std::filesystem::path& folder, const Url& url) : folder_(folder), url_(url) {
    for (int index = 0; index < static_cast<int>(kLeaderboardSize); ++index) {
      Device& player = NewDevice();
      Require(player.Own(kPlayers).Update({{"playerName", std::string(256, 'n')},
                                           {"playerLevel", 1'000'000'000},
                                           {"totalExp", 1'000'000 + index},
                                           {"dataVersion", 1'700'000'000'000}}));
    }
    for (int index = 0; index < kFloodConnections; ++index) {
      Device& device = NewDevice();
      for (int listener = 0; listener < 2; ++listener) {
        listening_.push_back(
            device.At(kPlayers)
                .OrderByChild(kPlayerRank)
                .LimitToLast(kLeaderboardSize)
                .OnValueChanged([this](const ListenerEvent& event) { ++(event.error ? refused_ : heard_); }));
      }
    }
    writer_ = &NewDevice();
  }

  // Until the last change has been saved.
  void Run() {
    const auto start = steady_clock::now();
    for (int change = 1; change <= kFloodChanges; ++change) {
      std::this_thread::sleep_until(start + kFloodTime * change / kFloodChanges);
      Require(writer_->Own(kPlayers).Child(kPlayerRank).Set(2'000'000 + change));
    }
  }

  int Heard() const { return heard_; }
  int Refused() const { return refused_; }

 private:
  Device& NewDevice() {
    const ClientOptions options{.deviceFolder = folder_ / fmt::format("flood{}", devices_.size())};
    Device& device = devices_.emplace_back(options, OpenRemoteCloud({.url = url_, .loop = loop_}));
    device.SignIn();
    return device;
  }

  static void Require(const AnyTask& task) {
    if (Outcome(task) != kSucceeded) throw std::runtime_error("A call failed: " + task.Error().message);
  }

  const std::filesystem::path folder_;
  const Url url_;
  const std::shared_ptr<EventLoop> loop_ = std::make_shared<EventLoop>();
  std::deque<Device> devices_;
  Device* writer_ = nullptr;
  std::vector<Subscription> listening_;
  std::atomic<int> heard_ = 0;
  std::atomic<int> refused_ = 0;
};

// The milliseconds of each of a player's small reads, one after the other, for as long as `goesOn` says.
std::vector<double> ReadTimes(Device& bystander, const std::function<bool(int)>& goesOn) {
  std::vector<double> times;
  const Reference gold = bystander.Own().Child("gold");
  for (int read = 0; goesOn(read); ++read) {
    const auto start = steady_clock::now();
    if (Outcome(gold.Get()) != kSucceeded) throw std::runtime_error("The bystander's read failed");
    times.push_back(std::chrono::duration<double, std::milli>(steady_clock::now() - start).count());
  }
  return times;
}

// A player who signs in and reads one small value again and again: its median read in milliseconds alone, and then
// while the flood runs.
template <class Flood>
std::pair<double, double> BystandersMedianReads(const StoreServer& server, Flood& flood) {
  Device bystander(ClientOptions{.deviceFolder = server.Folder() / "bystander"}, OpenRemoteCloud({server.GetUrl()}));
  bystander.SignIn();
  Await(bystander.Own().Child("gold").Set(5));

  const std::vector<double> calm = ReadTimes(bystander, [](int read) { return read < kBystanderReads; });
  std::atomic<bool> isFlooding = true;
  std::vector<double> flooded;
  std::thread reader([&] { flooded = ReadTimes(bystander, [&](int) { return isFlooding.load(); }); });
  flood.Run();
  isFlooding = false;
  reader.join();
  return {Percentile(calm, 50), Percentile(flooded, 50)};
}

void MeasureFlood(Report& report, std::string_view store) {
  const StoreServer server(store, {"--players-per-address=200"});
  Flood flood(server.Folder(), server.GetUrl());
  const auto [calmMedian, floodedMedian] = BystandersMedianReads(server, flood);
  report.Note(fmt::format("{}: leaderboard listeners of the flood taken, of {}", store, 2 * kFloodConnections),
              2 * kFloodConnections - flood.Refused());
  report.Note(fmt::format("{}: values that the flood heard", store), flood.Heard());
  report.Note(fmt::format("{}: a bystander's median read, ms", store), calmMedian);
  report.Note(fmt::format("{}: the same during the flood, ms", store), floodedMedian);
  report.AtMost(fmt::format("{}: the flood's slowdown of a bystander's read, times", store), floodedMedian / calmMedian,
                2);
}

// The same with a garden log: the connections of one address listen to one of its players' log, each listener from
// another start, so that none shares what another hears, while the player keeps catching in its log, which is as long
// as the cloud lets it grow. The listeners are clients of the attacker's own, which read what they are sent and no
// more.
constexpr int kLogEntries = 470;
constexpr int kLogListenersEach = 64;

class LogFlood {
 public:
  LogFlood(const std::filesystem::path& folder, const Url& url)
      : writer_(ClientOptions{.deviceFolder = folder / "writer"}, OpenRemoteCloud({url})) {
    writer_.SignIn();
    log_ = fmt::format("{}/{}/{}", kPlayerPublicWrite, writer_.Id(), kGardenLog);
    Changes fill;
    for (int age = kLogEntries; age > 0; --age) Catch(fill, -age * 1s);
    Require(writer_.At("").Update(fill));
    uint64_t lastListener = 0;
    for (int index = 0; index < kFloodConnections; ++index) {
      RawSocket& socket = sockets_.emplace_back(url.port);
      if (!socket.Upgrade()) throw std::runtime_error("No connection");
      const std::string token = socket.Ask({{"id", 1}, {"op", "signInAnonymously"}}).at("/value/token"_json_pointer);
      for (int listener = 0; listener < kLogListenersEach; ++listener) {
        ++lastListener;
        const Json first = socket.Ask({{"id", lastListener},
                                       {"op", "listen"},
                                       {"token", token},
                                       {"path", log_},
                                       {"startKey", fmt::format("L{}", lastListener)},
                                       {"listener", lastListener}});
        first.contains("error") ? ++refused_ : ++taken_;
      }
    }
  }

  // Something that no server understands makes it hang up, which ends each reader.
  ~LogFlood() {
    for (RawSocket& socket : sockets_) socket.SendBytes(RawSocket::Frame("nonsense"));
  }

  // Until the last change has been saved. Each connection reads what it hears until the server hangs up.
  void Run() {
    for (RawSocket& socket : sockets_) {
      readers_.emplace_back([this, &socket] {
        while (socket.Receive()) ++heard_;
      });
    }
    const auto start = steady_clock::now();
    for (int change = 1; change <= kFloodChanges; ++change) {
      std::this_thread::sleep_until(start + kFloodTime * change / kFloodChanges);
      Changes one;
      Catch(one, 0s);
      Require(writer_.At("").Update(one));
    }
  }

  int Heard() const { return heard_; }
  int Taken() const { return taken_; }
  int Offered() const { return taken_ + refused_; }

 private:
  void Catch(Changes& changes, TimeSpan since) {
    const std::string entry = fmt::format("{}/L{}", log_, (DateTime::SystemNow() + since).ticks);
    changes[entry + "/rodozaz"] = writer_.Id();
    changes[entry + "/claimed"] = true;
    changes[entry + "/monsterId"] = 1'000'000'000;
    changes[entry + "/slotId"] = std::string(64, 's');
  }

  static void Require(const AnyTask& task) {
    if (Outcome(task) != kSucceeded) throw std::runtime_error("A call failed: " + task.Error().message);
  }

  Device writer_;
  std::string log_;
  std::deque<RawSocket> sockets_;
  int taken_ = 0;
  int refused_ = 0;
  std::atomic<int> heard_ = 0;
  // Declared last, so that they are joined first, once the server has hung up on them.
  std::vector<std::jthread> readers_;
};

void MeasureLogFlood(Report& report, std::string_view store) {
  const StoreServer server(store, {});
  LogFlood flood(server.Folder(), server.GetUrl());
  const auto [calmMedian, floodedMedian] = BystandersMedianReads(server, flood);
  report.Note(fmt::format("{}: garden-log listeners of the flood taken, of {}", store, flood.Offered()), flood.Taken());
  report.Note(fmt::format("{}: values of the log that the flood heard", store), flood.Heard());
  report.Note(fmt::format("{}: a bystander's median read beside the log's flood, ms", store), floodedMedian);
  report.AtMost(fmt::format("{}: the log's flood's slowdown of a bystander's read, times", store),
                floodedMedian / calmMedian, 2);
}

// One address makes social accounts as fast as the server takes them, while a player elsewhere logs in. Each sign-up
// hashes a password at the cost that the real server uses.
constexpr int kFloodSignUps = 160;

// The milliseconds from asking to the answer.
double LogInTime(RawSocket& player) {
  const Json logIn = {{"id", 1}, {"op", "socialLogIn"}, {"body", {{"name", "Bystander"}, {"password", "open sesame"}}}};
  const auto start = steady_clock::now();
  if (player.Ask(logIn).contains("error")) throw std::runtime_error("The bystander could not log in");
  return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

RawSocket From(const Url& url, const std::string& address) {
  RawSocket socket(url.port);
  if (!socket.Upgrade("X-Forwarded-For: " + address + "\r\n")) throw std::runtime_error("No connection");
  return socket;
}

void MeasureSignUpFlood(Report& report, std::string_view store) {
  const StoreServer server(store, {"--behind-proxy", "--players-per-address=100"});
  RawSocket player = From(server.GetUrl(), "198.51.100.1");
  player.Ask(
      {{"id", 1}, {"op", "createSocialAccount"}, {"body", {{"name", "Bystander"}, {"password", "open sesame"}}}});
  const double alone = LogInTime(player);

  RawSocket flood = From(server.GetUrl(), "192.0.2.1");
  std::string signUps;
  for (int index = 0; index < kFloodSignUps; ++index) {
    const Json body = {{"name", fmt::format("Flood{}", index)}, {"password", "open sesame"}};
    signUps += RawSocket::Frame(Json{{"id", index}, {"op", "createSocialAccount"}, {"body", body}}.dump());
  }
  std::thread attacker([&] {
    flood.SendBytes(signUps);
    for (int answer = 0; answer < kFloodSignUps && flood.Receive(); ++answer) continue;
  });
  std::this_thread::sleep_for(1s);
  constexpr int kLogIns = 5;
  std::vector<double> flooded;
  flooded.reserve(kLogIns);
  for (int logIn = 0; logIn < kLogIns; ++logIn) flooded.push_back(LogInTime(player));
  attacker.join();

  report.Note(fmt::format("{}: a login alone, ms", store), alone);
  report.Note(fmt::format("{}: the median login during {} sign-ups of another address, ms", store, kFloodSignUps),
              Percentile(flooded, 50));
  report.AtMost(fmt::format("{}: the sign-ups' slowdown of that login, times", store), Percentile(flooded, 50) / alone,
                2);
}

}  // namespace
}  // namespace yumblet::cloud

int main(int argc, char** argv) {
  return yumblet::Guarded("bench_server", [argc, argv] {
    yumblet::cloud::RaiseDescriptorLimit();
    yumblet::Report report;
    const std::string_view part = argc < 3 ? "" : argv[2];
    for (const std::string_view store : {"sqlite", "postgres"}) {
      if (argc >= 2 && store != argv[1]) continue;
      if (part != "flood") yumblet::cloud::Measure(report, store);
      if (part != "crowd") yumblet::cloud::MeasureFlood(report, store);
      if (part != "crowd") yumblet::cloud::MeasureLogFlood(report, store);
      if (part != "crowd") yumblet::cloud::MeasureSignUpFlood(report, store);
    }
    return report.Summary();
  });
}
