#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "cloud/transport.h"

namespace yumblet {

// Keeps every call back until the next WaitUntilIdle, so that no answer can race the frame that asked for it.
class LockstepTransport final : public cloud::Transport {
 public:
  // Hears every answer before its caller does, on the thread that answers.
  using Witness = std::function<void(const cloud::Request&, const cloud::Reply&)>;

  explicit LockstepTransport(std::unique_ptr<cloud::Transport> inner, Witness witness = {})
      : inner_(std::move(inner)), witness_(std::move(witness)) {}
  ~LockstepTransport() override { SendKept(); }

  void Send(cloud::Request request, cloud::ReplyHandler handler) override {
    if (witness_) {
      handler = [witness = witness_, request, handler = std::move(handler)](const cloud::Reply& reply) {
        witness(request, reply);
        handler(reply);
      };
    }
    const std::scoped_lock lock(mutex_);
    kept_.emplace_back(std::move(request), std::move(handler));
  }

  void WaitUntilIdle() override {
    do inner_->WaitUntilIdle();
    while (SendKept());
  }
  cloud::CloudFacts Facts() const override { return inner_->Facts(); }

 private:
  bool SendKept() {
    std::unique_lock lock(mutex_);
    auto calls = std::exchange(kept_, {});
    lock.unlock();
    for (auto& [request, handler] : calls) inner_->Send(std::move(request), std::move(handler));
    return !calls.empty();
  }

  std::unique_ptr<cloud::Transport> inner_;
  Witness witness_;
  std::mutex mutex_;
  std::vector<std::pair<cloud::Request, cloud::ReplyHandler>> kept_;
};

}  // namespace yumblet
