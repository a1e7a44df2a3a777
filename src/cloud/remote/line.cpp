/*
 * Keeps calls and listeners alive across connections that come and go. Add encodes a request and
 * files it under a rising id, SendWaiting sends it when the socket is open and has room, and
 * Answer hands the reply to its handler. OnClosed drops only what belongs to the connection and
 * plans the next Connect, after which OnOpen queues every remaining call again. Calls other than
 * listeners have a deadline, and Settle runs the waiting actions once no deadline is left.
 */
#include "cloud/remote/line.h"

#include <algorithm>
#include <random>

#include "cloud/error.h"
#include "cloud/net/byte_stream.h"
#include "cloud/wire.h"

namespace yumblet::cloud {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The pause before connecting again doubles with each failure. It is a random part of that, so that the players of a
// restarted server do not all come at once.
constexpr int kFirstPauseMilliseconds = 100;
// The pause thus grows from 100 ms to at most 100 << 5, which is 3200 ms.
constexpr int kMaxDoublings = 5;
constexpr std::chrono::seconds kSilenceLimit(20);
constexpr std::chrono::seconds kListenerRetryPause(1);
constexpr std::chrono::seconds kFinishLimit(3);

}  // namespace

Line::Line(EventLoop& loop, RemoteOptions options, std::vector<std::string> runs)
    : loop_(loop), options_(std::move(options)), stamp_{std::move(runs)}, random_(std::random_device()()) {}

void Line::Connect() try {
  const SocketOptions options{options_.url, kMaxReplyBytes, kSilenceLimit};
  socket_ = WebSocket::Open(loop_, Dial(loop_, options_.url, options_.trustedCertificates), options, weak_from_this());
} catch (const std::exception& exception) {
  // A failed dial is treated like a lost connection, and so leads to another attempt.
  OnClosed(exception.what());
}

void Line::Add(Request request, ReplyHandler handler) {
  if (request.kind == RequestKind::Update) {
    ++stamp_.number;
    request.stamp = stamp_;
  }
  const bool isListener = request.kind == RequestKind::Listen;
  if (isListener) EndListener(request.listenerId);
  const uint64_t id = ++lastId_;
  Call call{.handler = std::move(handler), .kind = request.kind, .listenerId = request.listenerId};
  try {
    // Encoded once and kept, so an update that is sent again carries the same stamp.
    call.message = EncodeRequest(id, request);
  } catch (const Refusal& refusal) {
    return call.handler({.error = refusal.Error()});
  }
  // The limit is the same for each call, so the lowest id is also the first to fall due.
  // WatchDeadlines and FailOverdueCalls look only at that one.
  if (!isListener) deadlines_[id] = steady_clock::now() + options_.callLimit;
  calls_[id] = std::move(call);
  unsent_.insert(id);
  if (!expiry_) WatchDeadlines();
  SendWaiting();
}

void Line::WhenSettled(Action action) {
  settlers_.push_back(std::move(action));
  Settle();
}

void Line::Finish(Action action) {
  // Set before WhenSettled, whose check then lets the action run at once if there is no socket.
  isFinishing_ = true;
  finishing_ = loop_.After(kFinishLimit, action);
  WhenSettled(std::move(action));
}

void Line::Close() {
  HangUp();
  calls_.clear();
}

void Line::OnOpen(const std::string&) {
  isOpen_ = true;
  for (const auto& [id, call] : calls_) unsent_.insert(id);
  socket_->Read();
  SendWaiting();
}

void Line::OnMessage(std::string_view message) {
  const auto answer = DecodeReply(message);
  if (!answer) return OnClosed("The answer makes no sense");
  // Only an answer resets the failures, not an open socket. A server that accepts connections and
  // drops them still meets growing pauses.
  if (std::exchange(failures_, 0) > 0) Log::Info("The cloud at {} is back", options_.url.Origin());
  socket_->Read();
  inFlight_.erase(answer->id);
  Answer(answer->id, answer->reply);
  SendWaiting();
  Settle();
}

void Line::OnClosed(const std::string& reason) {
  HangUp();
  if (failures_ == 0) Log::Warning("No connection to the cloud at {}: {}", options_.url.Origin(), reason);
  // At the third failure in a row failures_ is 2, so the pause is 400 ms and the wait falls
  // between 200 and 400.
  const int pause = kFirstPauseMilliseconds << std::min(failures_++, kMaxDoublings);
  reconnection_ = loop_.After(milliseconds(random_.Range(pause / 2, pause)), [this] { Connect(); });
  Settle();
}

void Line::EndListener(uint64_t listenerId) {
  // The id may stay behind in unsent_, where SendWaiting skips it.
  std::erase_if(calls_, [&](const auto& entry) {
    return entry.second.kind == RequestKind::Listen && entry.second.listenerId == listenerId;
  });
}

void Line::SendWaiting() {
  while (isOpen_ && !unsent_.empty() && inFlight_.size() < kMaxRequestsInFlight) {
    // Takes the lowest id first, which keeps the order in which calls were added.
    const auto call = calls_.find(unsent_.extract(unsent_.begin()).value());
    if (call == calls_.end()) continue;
    inFlight_.insert(call->first);
    socket_->Send(call->second.message);
  }
}

// Handlers reach the line only through the event loop, so the calls stay as they are while one runs.
void Line::Answer(uint64_t id, const Reply& reply) {
  const auto found = calls_.find(id);
  if (found == calls_.end()) return;
  Call& call = found->second;
  // A listener that has heard nothing yet gets the error instead, and ends with it.
  if (call.hasHeard && reply.error && reply.error->code == kUnavailable) return RetryListener(id);
  Guarded([&] { call.handler(reply); });
  call.hasHeard = true;
  if (call.kind == RequestKind::Listen && !reply.error) return;
  // Until now the listener was kept. Had the connection broken, both would be sent again, the
  // listener first because its id is lower.
  if (call.kind == RequestKind::Unlisten) EndListener(call.listenerId);
  calls_.erase(found);
  deadlines_.erase(id);
  unsent_.erase(id);
}

// A server may be back before its database is. That must not end a listener which is only being restored.
void Line::RetryListener(uint64_t id) {
  listenerRetries_[id] = loop_.After(kListenerRetryPause, [this, id] {
    unsent_.insert(id);
    SendWaiting();
    listenerRetries_.erase(id);
  });
}

void Line::WatchDeadlines() {
  // Leaves no timer, which is how Add knows that it has to start one.
  if (deadlines_.empty()) return expiry_.End();
  // Rounded up, as a timer that fires early would find nothing overdue.
  const auto wait = std::chrono::ceil<milliseconds>(deadlines_.begin()->second - steady_clock::now());
  expiry_ = loop_.After(wait, [this] { FailOverdueCalls(); });
}

void Line::FailOverdueCalls() {
  while (!deadlines_.empty() && deadlines_.begin()->second <= steady_clock::now()) {
    const uint64_t id = deadlines_.begin()->first;
    // The request was sent but not answered, so the connection itself is given up. That empties
    // inFlight_, so further overdue calls do not close it again.
    if (inFlight_.contains(id)) OnClosed("It does not answer");
    Answer(id, {.error = TaskError{kUnavailable, "There is no connection to the cloud"}});
  }
  WatchDeadlines();
  Settle();
}

void Line::Settle() {
  if (!deadlines_.empty() && !(isFinishing_ && !socket_)) return;
  // The list is emptied first, so a settler may add another while this loop runs.
  for (const Action& settler : std::exchange(settlers_, {})) settler();
}

void Line::HangUp() {
  if (socket_) std::exchange(socket_, nullptr)->Close();
  isOpen_ = false;
  inFlight_.clear();
  // OnOpen sends all the listeners again anyway.
  listenerRetries_.clear();
}

}  // namespace yumblet::cloud
