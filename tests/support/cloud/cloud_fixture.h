#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "cloud/client.h"
#include "support/base/temp_folder.h"
#include "support/cloud/cloud_file.h"
#include "support/cloud/cloud_host.h"

namespace yumblet::cloud {

inline constexpr int kSucceeded = 0;
inline constexpr int kCancelled = -1;

// Waits, and yields kSucceeded, kCancelled or the error's code.
int Outcome(const AnyTask& task);

// Waits for the result. Throws with the error's message when there is none.
template <class T>
T Await(const Task<T>& task) {
  if (Outcome(task) != kSucceeded) throw std::runtime_error(task.Error().message);
  return task.Result();
}

// Writes down what a listener hears, each as "key=json" or "error N".
class Ears {
 public:
  Listener Hear();
  // What has been heard since the last call.
  std::vector<std::string> Take();

 private:
  std::mutex mutex_;
  std::vector<std::string> heard_;
};

// A client, with short ways to what tests ask of it all the time.
struct Device : Client {
  using Client::Client;

  std::string SignIn() { return Await(GetAuth().SignInAnonymously()).userId; }
  std::string Id() { return GetAuth().CurrentUser().value().userId; }
  Reference At(std::string path) { return GetDatabase().At(std::move(path)); }
  // The signed-in player's node under a top node.
  Reference Own(const std::string& top = "player_private") { return At(top).Child(Id()); }
  SocialLogin NewSocialAccount(std::string name) { return Await(GetSocialAccounts().Create(name, "open sesame")); }
};

// The cloud's suite of cases, which knows no transport and no store.
class CloudTest : public testing::TestWithParam<HostKind> {
 protected:
  // Starts the device of that name, or starts it again. It is the cloud's clock that `ticks_` moves; a device's stands
  // still at kStart.
  Device& Start(const std::string& name, ClientOptions options = {});
  Device& SignedIn(const std::string& name);
  CloudFile Backstage() { return CloudFile(host_->OpenStore()); }

  static constexpr DateTime kStart = {639'000'000'000'000'000};

  TempFolder folder_;
  std::atomic<int64_t> ticks_ = kStart.ticks;
  std::unique_ptr<CloudHost> host_ = GetParam().start(folder_.Path(), [this] { return DateTime{ticks_}; });
  std::map<std::string, std::unique_ptr<Device>> devices_;
};

}  // namespace yumblet::cloud

// Runs the TEST_P cases of a suite on every kind of host.
#define CLOUD_SUITE(Suite)                                                  \
  INSTANTIATE_TEST_SUITE_P(Cloud, Suite, testing::ValuesIn(AllHostKinds()), \
                           [](const auto& info) { return info.param.name; })
