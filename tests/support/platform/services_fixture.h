/*
 * Sets up the platform services for a test with a cloud client, a temporary profile and a desktop
 * that only takes notes. The constructor builds the client first and then the host that refers to
 * it, and RestartServices replaces the host alone. The engine driver's virtual clock serves both.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "cloud/client.h"
#include "platform/desktop_services.h"
#include "platform/profile.h"
#include "support/base/temp_folder.h"
#include "support/cloud/faults.h"
#include "support/engine/engine_driver.h"
#include "support/platform/recording_desktop.h"

namespace yumblet::platform {

// The real services on the engine and an embedded cloud, without the game.
class ServicesFixture : public testing::Test, public EngineDriver {
 protected:
  using EngineDriver::Run;

  ServicesFixture() {
    cloud::ClientOptions cloudOptions{.cloudFile = profile.CloudFile(),
                                      .deviceFolder = profile.DeviceFolder(),
                                      .clock = [this] { return clock.UtcNow(); },
                                      .seed = 1,
                                      .passwordCost = cloud::PasswordCost::Cheapest};
    // The client is built from these options, so the faults must be installed in them first.
    faults.Install(cloudOptions);
    client_.emplace(cloudOptions);
    RestartServices();
  }
  // The engine stops here, while the client and the host still exist. Members are destroyed after
  // this body and before the base classes.
  ~ServicesFixture() override { StopEngine(); }

  // Leaves the services with nothing but their files. No sheet may be open.
  void RestartServices() {
    // emplace destroys the old host before it builds the new one. The client stays as it is.
    host_.emplace(DesktopServicesOptions{profile.Folder(), profile.DeviceFolder(), *client_, clock, desktop});
  }

  DesktopServices& Host() { return *host_; }
  const Services& Get() const { return host_->Get(); }

  // The order of the members matters: the profile is built from this folder's path.
  const TempFolder data;
  const Profile profile{data.Path(), kDefaultProfileName};
  cloud::Faults faults;
  RecordingDesktop desktop;

 private:
  void AwaitOtherThreads() override { client_->WaitUntilIdle(); }

  // Declared before the host, so that it is destroyed after the host that holds on to it.
  std::optional<cloud::Client> client_;
  std::optional<DesktopServices> host_;
};

}  // namespace yumblet::platform
