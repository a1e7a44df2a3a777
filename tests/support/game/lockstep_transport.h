#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "cloud/transport.h"

namespace yumblet {

// Keeps every call back until the next WaitUntilIdle, so that no answer can race the frame that asked for it.
class LockstepTransport final : public cloud::Transport {
 public:
  explicit LockstepTransport(std::unique_ptr<cloud::Transport> inner) : inner_(std::move(inner)) {}
  ~LockstepTransport() override { SendKept(); }

  void Send(cloud::Request request, cloud::ReplyHandler handler) override {
    const std::scoped_lock lock(mutex_);
    kept_.emplace_back(std::move(request), std::move(handler));
  }

  void WaitUntilIdle() override {
    do inner_->WaitUntilIdle();
    while (SendKept());
  }

 private:
  bool SendKept() {
    std::unique_lock lock(mutex_);
    auto calls = std::exchange(kept_, {});
    lock.unlock();
    for (auto& [request, handler] : calls) inner_->Send(std::move(request), std::move(handler));
    return !calls.empty();
  }

  std::unique_ptr<cloud::Transport> inner_;
  std::mutex mutex_;
  std::vector<std::pair<cloud::Request, cloud::ReplyHandler>> kept_;
};

}  // namespace yumblet
