#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/event.h"
#include "base/task.h"
#include "cloud/error.h"
#include "cloud/key_maker.h"
#include "cloud/options.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// What the parts of a client share: its transport, its token and its clock. Safe to use from any thread.
class Channel {
 public:
  Channel(const ClientOptions& options, std::unique_ptr<Transport> transport);

  // Sends with the device's token. After Close the handler is dropped.
  void Send(Request request, ReplyHandler handler);

  // Sends a request whose task ends with what `read` makes of the answer.
  template <class T>
  Task<T> Call(Request request, std::function<T(const Json&)> read) {
    const Promise<T> promise;
    Send(std::move(request), [promise, read = std::move(read)](const Reply& reply) {
      try {
        reply.error ? promise.Fail(*reply.error) : promise.Succeed(read(*reply.value));
      } catch (const std::exception& exception) {
        promise.Fail({kUnavailable, exception.what()});
      }
    });
    return promise.GetTask();
  }
  Task<> Call(Request request);

  std::string Token() const;
  void SetToken(std::string token);
  // Called when the cloud says that it does not know the present token. Set this before the first request.
  void OnTokenRefused(Action action) { onTokenRefused_ = std::move(action); }

  DateTime Now() const { return clock_(); }
  std::string NewPushKey();
  uint64_t NewListenerId();

  void WaitUntilIdle();
  void Close();
  CloudFacts Facts() const;

 private:
  const Clock clock_;
  Action onTokenRefused_;
  // Recursive, since a transport may answer from within Send.
  mutable std::recursive_mutex mutex_;
  std::unique_ptr<Transport> transport_;
  std::string token_;
  KeyMaker keys_;
  uint64_t lastListenerId_ = 0;
};

// A request that consists of its body.
Request MakeRequest(RequestKind kind, Json body);

}  // namespace yumblet::cloud
