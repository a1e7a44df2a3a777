/*
 * Gives each test a server on a SQLite file in a temporary folder, and makes devices that reach it
 * through remote transports. Calling Serve again replaces the server but keeps port and file, so
 * devices can find it and its data again.
 */
#pragma once

#include "cloud/remote.h"
#include "cloud/store/sqlite_store.h"
#include "support/base/log_spy.h"
#include "support/cloud/cloud_fixture.h"
#include "support/cloud/served_cloud.h"

namespace yumblet::cloud {

// For the cases that only a network has: one server, which can be stopped and started again on the same port.
class NetworkTest : public testing::Test {
 protected:
  NetworkTest() { Serve(); }

  void Serve(ServerOptions options = {}, std::unique_ptr<Store> store = nullptr) {
    // The old server must let go of the port and the file before the next one takes them.
    server_.reset();
    options.listen.port = url_.port;
    url_ = server_.emplace(store ? std::move(store) : OpenSqliteStore(file_), options).GetUrl();
  }

  std::unique_ptr<Device> Connect(const std::string& name, RemoteOptions options = {}) {
    // A test that sets a port of its own keeps its whole URL.
    if (options.url.port == 0) options.url = url_;
    std::filesystem::create_directories(options.deviceFolder = folder_.Path() / name);
    return std::make_unique<Device>(ClientOptions{.deviceFolder = options.deviceFolder}, OpenRemoteCloud(options));
  }

  std::unique_ptr<Device> SignedIn(const std::string& name, RemoteOptions options = {}) {
    auto device = Connect(name, std::move(options));
    device->SignIn();
    return device;
  }

  LogSpy log_;
  TempFolder folder_;
  const std::filesystem::path file_ = folder_.Path() / "cloud.db";
  Url url_;
  // Comes last, so that it is destroyed before the folder that holds its file.
  std::optional<ServedCloud> server_;
};

}  // namespace yumblet::cloud
