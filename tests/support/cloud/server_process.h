#pragma once

#include "cloud/net/url.h"
#include "support/cloud/child_process.h"

namespace yumblet::cloud {

// The real yumblet-cloud, on a free port of this machine.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& folder, std::vector<std::string> arguments)
      : log_(folder / "server.log"), command_(std::move(arguments)) {
    command_.insert(command_.begin(), BuildFolder() / "yumblet-cloud");
    Start();
  }

  // Again, on the same port.
  void Start() {
    auto command = command_;
    command.push_back("--port=" + std::to_string(url_.port));
    url_ = Url::Parse(process_.emplace(command, log_).AwaitOutput("Serving "));
  }

  const Url& GetUrl() const { return url_; }
  ChildProcess& Process() { return *process_; }

 private:
  std::filesystem::path log_;
  std::vector<std::string> command_;
  Url url_;
  std::optional<ChildProcess> process_;
};

}  // namespace yumblet::cloud
