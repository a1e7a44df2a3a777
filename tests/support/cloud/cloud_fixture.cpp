/*
 * Starts and restarts the devices of the cloud tests, and turns task results and listener events
 * into plain values to compare.
 */
#include "support/cloud/cloud_fixture.h"

namespace yumblet::cloud {

int Outcome(const AnyTask& task) {
  task.Wait();
  return task.Status() == TaskStatus::Cancelled ? kCancelled : task.Error().code;
}

Listener Ears::Hear() {
  return [this](const ListenerEvent& event) {
    const std::scoped_lock lock(mutex_);
    // An event for key a with the value 1 is kept as "a=1", an error with code 7 as "error 7".
    heard_.push_back(event.error ? fmt::format("error {}", event.error->code)
                                 : event.snapshot.Key() + "=" + event.snapshot.RawJson());
  };
}

std::vector<std::string> Ears::Take() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(heard_, {});
}

Device& CloudTest::Start(const std::string& name, ClientOptions options) {
  // The old device has to go before a new one is built on the same folder; the assignment below
  // alone would build the new one first.
  devices_.erase(name);
  options.deviceFolder = folder_.Path() / name;
  options.clock = [] { return kStart; };
  Device& device = *(devices_[name] = std::make_unique<Device>(options, host_->Connect()));
  Await(device.CheckDependencies());
  device.WaitUntilIdle();
  return device;
}

Device& CloudTest::SignedIn(const std::string& name) {
  Device& device = Start(name);
  device.SignIn();
  return device;
}

}  // namespace yumblet::cloud
