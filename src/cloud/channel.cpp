/*
 * Passes requests to the transport with the device's token attached, and guards the token, the
 * keys and the listener ids with one mutex. Answers run through a wrapper that reports a refused
 * token before the caller's handler sees the reply.
 */
#include "cloud/channel.h"

#include <nlohmann/json.hpp>

namespace yumblet::cloud {

Channel::Channel(const ClientOptions& options, std::unique_ptr<Transport> transport)
    : clock_(options.clock),
      transport_(options.decorateTransport ? options.decorateTransport(std::move(transport)) : std::move(transport)),
      keys_(options.seed) {}

void Channel::Send(Request request, ReplyHandler handler) {
  const std::scoped_lock lock(mutex_);
  // Dropping the handler also drops the promise that Call put in it, which ends the task as
  // cancelled.
  if (!transport_) return;
  request.token = token_;
  transport_->Send(std::move(request), [this, token = token_, handler = std::move(handler)](const Reply& reply) {
    // A late refusal of an earlier token must not sign out a device that has since received a new
    // one, so the token sent is compared with the present one.
    if (reply.error && reply.error->code == kUnknownDevice && token == Token()) onTokenRefused_();
    handler(reply);
  });
}

Task<> Channel::Call(Request request) {
  return Call<std::monostate>(std::move(request), [](const Json&) { return std::monostate(); });
}

std::string Channel::Token() const {
  const std::scoped_lock lock(mutex_);
  return token_;
}

void Channel::SetToken(std::string token) {
  const std::scoped_lock lock(mutex_);
  token_ = std::move(token);
}

std::string Channel::NewPushKey() {
  const DateTime now = Now();
  const std::scoped_lock lock(mutex_);
  return keys_.OrderedKey(now);
}

uint64_t Channel::NewListenerId() {
  const std::scoped_lock lock(mutex_);
  return ++lastListenerId_;
}

// Only the client calls this and Close, so the transport is there. The lock stays free for the callbacks.
void Channel::WaitUntilIdle() { transport_->WaitUntilIdle(); }

void Channel::Close() {
  std::unique_lock lock(mutex_);
  const auto closing = std::move(transport_);
  // The transport is destroyed on return, after the unlock. Its destructor may wait for callbacks
  // on another thread, and these need the mutex to read the token.
  lock.unlock();
}

CloudFacts Channel::Facts() const {
  const std::scoped_lock lock(mutex_);
  return transport_ ? transport_->Facts() : CloudFacts();
}

Request MakeRequest(RequestKind kind, Json body) {
  return {.kind = kind, .body = std::make_shared<const Json>(std::move(body))};
}

}  // namespace yumblet::cloud
