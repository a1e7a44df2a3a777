/*
 * Puts a decorator in front of a client's transport, which passes, fails, drops, holds or delays
 * each call as the first matching rule says. The test's Faults and the client's Decorator share
 * one Line, whose mutex guards the rules and both queues. Held calls wait for Release or FailHeld,
 * late ones for WaitUntilIdle.
 */
#include "support/cloud/faults.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "cloud/error.h"

namespace yumblet::cloud {
namespace {

struct Call {
  Request request;
  ReplyHandler handler;
  // Set for late calls only. Forward counts on the default being no later than the client's clock,
  // so that other calls are due at once.
  DateTime due;
};

Reply Failure() { return {.error = TaskError{kUnavailable, std::string(kLostConnection)}}; }

bool Touches(const Request& request, const std::string& pathPart) {
  if (request.path.find(pathPart) != std::string::npos) return true;
  if (request.kind != RequestKind::Update) return false;
  // An update may name its paths as keys of its body, so those are searched too. The body must be
  // a JSON object, as `get_ref` throws on another type.
  return std::ranges::any_of(request.body->get_ref<const Json::object_t&>(),
                             [&](const auto& change) { return change.first.find(pathPart) != std::string::npos; });
}

}  // namespace

CallFilter Calls(RequestKind kind, std::string pathPart) {
  return [=](const Request& request) { return request.kind == kind && Touches(request, pathPart); };
}

// What the test and the client's transport share. No handler is called or dropped under the lock.
class Faults::Line {
 public:
  // The first rule that takes the call. Every rule that matches counts it.
  std::optional<FaultRule> Judge(const Request& request) {
    std::optional<FaultRule> verdict;
    ++callCount;
    for (FaultRule& rule : rules) {
      if (rule.when && !rule.when(request)) continue;
      // Counts down within the stored rule. With 2, the first match leaves 1, the second reaches 0
      // and is taken, and the third goes to -1 and passes. The countdown runs even when an earlier
      // rule has already given the verdict.
      const bool takes = !rule.callNumber || --*rule.callNumber == 0;
      if (takes && !verdict) verdict = rule;
    }
    return verdict;
  }

  // Sends the call on, or queues it behind a late one.
  void Forward(Call call) {
    // The caller holds the mutex. A call that is due still queues while a late one waits, or it
    // would overtake it.
    if (late.empty() && call.due <= clock()) return transport->Send(std::move(call.request), std::move(call.handler));
    late.push_back(std::move(call));
  }

  // Yields whether any was due.
  bool ForwardDueCalls() {
    const std::scoped_lock lock(mutex);
    const size_t waiting = late.size();
    // Stops at the first call that is not due, even if those behind it are, because the order must
    // hold.
    for (; !late.empty() && late.front().due <= clock(); late.pop_front()) {
      transport->Send(std::move(late.front().request), std::move(late.front().handler));
    }
    return late.size() < waiting;
  }

  std::vector<Call> TakeHeld() {
    const std::scoped_lock lock(mutex);
    // Callers get the calls after the lock is released, so they may run or drop the handlers.
    return std::exchange(held, {});
  }

  std::mutex mutex;
  Clock clock;
  // Owned by the Decorator, and null while there is none.
  Transport* transport = nullptr;
  std::vector<FaultRule> rules;
  std::vector<Call> held;
  std::deque<Call> late;
  int callCount = 0;
};

class Faults::Decorator final : public Transport {
 public:
  Decorator(std::shared_ptr<Line> line, std::unique_ptr<Transport> inner, Clock clock)
      : line_(std::move(line)), inner_(std::move(inner)) {
    const std::scoped_lock lock(line_->mutex);
    line_->transport = inner_.get();
    line_->clock = std::move(clock);
  }

  // The calls that are still on their way end as cancelled.
  ~Decorator() override {
    const auto held = line_->TakeHeld();
    std::unique_lock lock(line_->mutex);
    const auto late = std::exchange(line_->late, {});
    line_->transport = nullptr;
    // `late` was declared after the lock and so is destroyed before it. Without this line its
    // handlers would be dropped with the mutex still held.
    lock.unlock();
  }

  void Send(Request request, ReplyHandler handler) override {
    // Declared before the lock, and so destroyed after it: a cancelled call drops its handler with
    // the mutex free.
    Call call{std::move(request), std::move(handler)};
    std::unique_lock lock(line_->mutex);
    // Ending a listener skips the rules and the count, but still goes through Forward and keeps
    // its place behind late calls.
    const auto rule = call.request.kind == RequestKind::Unlisten ? std::nullopt : line_->Judge(call.request);
    if (!rule) return line_->Forward(std::move(call));
    switch (rule->fault) {
      // Unlocks first, since the handler may send another call, which takes the same mutex.
      case Fault::Fail: lock.unlock(); return call.handler(Failure());
      case Fault::Cancel: return;
      case Fault::Hang: return line_->held.push_back(std::move(call));
      // With a delay of 2 seconds at second 10, the call is due at second 12. Forward then queues
      // it.
      case Fault::Late: call.due = line_->clock() + rule->delay; break;
      case Fault::LoseAnswer: call.handler = [inner = std::move(call.handler)](const Reply&) { inner(Failure()); };
    }
    line_->Forward(std::move(call));
  }

  void WaitUntilIdle() override {
    // Calls sent on here give the inner transport new work, so it is awaited again until a round
    // finds none due.
    do inner_->WaitUntilIdle();
    while (line_->ForwardDueCalls());
  }
  CloudFacts Facts() const override { return inner_->Facts(); }

 private:
  const std::shared_ptr<Line> line_;
  const std::unique_ptr<Transport> inner_;
};

Faults::Faults() : line_(std::make_shared<Line>()) {}

void Faults::Install(ClientOptions& options) {
  // The clock is copied here, so one set in the options later would not reach the delays.
  options.decorateTransport = [line = line_, clock = options.clock](std::unique_ptr<Transport> inner) {
    return std::make_unique<Decorator>(line, std::move(inner), clock);
  };
}

void Faults::Add(FaultRule rule) {
  const std::scoped_lock lock(line_->mutex);
  line_->rules.push_back(std::move(rule));
}

void Faults::Clear() {
  const std::scoped_lock lock(line_->mutex);
  line_->rules.clear();
}

void Faults::Release() {
  const std::scoped_lock lock(line_->mutex);
  // If late calls are waiting, these join the end of their queue.
  for (Call& call : std::exchange(line_->held, {})) line_->Forward(std::move(call));
}

void Faults::FailHeld() {
  for (const Call& call : line_->TakeHeld()) call.handler(Failure());
}

int Faults::CallCount() const {
  const std::scoped_lock lock(line_->mutex);
  return line_->callCount;
}

int Faults::HeldCount() const {
  const std::scoped_lock lock(line_->mutex);
  return static_cast<int>(line_->held.size());
}

}  // namespace yumblet::cloud
