/*
 * Serves one client: reads its requests, passes them to the service and sends back the answers.
 * Start and OnOpen settle which household it belongs to and take a place for it. OnMessage books
 * each request under a ticket, HandlerFor brings the answer back to the loop's thread, and Deliver
 * clears the ticket and sends. Proceed alone decides whether to read on, so a client that sends
 * too much or takes its answers too slowly is held back.
 */
#include "cloud/server/peer.h"

#include "cloud/error.h"
#include "cloud/net/url.h"
#include "cloud/service/service.h"
#include "cloud/wire.h"

namespace yumblet::cloud {
namespace {

// A connection's share of the server, in bytes received, sent and handled in the store. The burst holds the largest
// request there is; the game needs a thousandth of the rate.
constexpr double kBurstBytes = 16 << 20;
// Refilling 16 MiB in 16 seconds makes a steady rate of 1 MiB a second.
constexpr std::chrono::seconds kRefillTime(16);
constexpr double kBytesPerRequest = 2 << 10;
// With so much unanswered or unsent, nothing more is read.
constexpr size_t kMaxBacklogBytes = 256 << 10;

}  // namespace

Peer::Peer(const Surroundings& surroundings) : surroundings_(surroundings), pace_(kBurstBytes, kRefillTime) {}

void Peer::Start(std::shared_ptr<WebSocket> socket, const std::string& remoteAddress) {
  socket_ = std::move(socket);
  household_ = HouseholdOf(remoteAddress);
  const std::string& proxy = surroundings_.proxyAddress;
  isFromProxy_ =
      surroundings_.isBehindProxy && (proxy.empty() ? IsLoopback(remoteAddress) : IsSameAddress(remoteAddress, proxy));
  // Behind a proxy the household is known only once OnOpen brings the forwarded address, so the
  // place is taken there.
  if (!isFromProxy_) TakePlace();
}

void Peer::Finish() {
  isFinishing_ = true;
  // Without a connection no request can be in flight, so there is nothing to wait for.
  connection_ ? Proceed() : Close();
}

void Peer::Close() {
  if (!socket_) return;
  // The socket is taken out first, so a second call returns at once and onGone is told only once.
  std::exchange(socket_, nullptr)->Close();
  connection_.reset();
  place_.End();
  pause_.End();
  surroundings_.doorkeeper.MayKeep(std::exchange(keptBytes_, 0), 0);
  surroundings_.onGone(shared_from_this());
}

void Peer::OnOpen(const std::string& forwardedFor) {
  if (isFromProxy_) {
    // Without a usable forwarded address, the client counts towards the proxy's own household.
    if (std::string forwarded = HouseholdOf(forwardedFor); !forwarded.empty()) household_ = std::move(forwarded);
    TakePlace();
  }
  // TakePlace closes the peer when there is no place left.
  if (!socket_) return;
  connection_ = surroundings_.service.Connect(household_);
  Proceed();
}

void Peer::OnMessage(std::string_view message) {
  isReading_ = false;
  if (isFinishing_) return;
  auto call = DecodeRequest(message);
  if (!call) return Close();
  pace_.Spend(kBytesPerRequest + static_cast<double>(message.size()));
  // The ticket is the peer's own number, because a client might use the same id twice.
  inFlight_[++lastTicket_] = message.size();
  inFlightBytes_ += message.size();

  // Refusals go through the same handler as answers, so their tickets are cleared too.
  ReplyHandler handler = HandlerFor(call->id, lastTicket_);
  if (!call->request) {
    handler({.error = TaskError{kInvalidRequest, "The cloud does not understand this request"}});
  } else if (!surroundings_.doorkeeper.Allows(household_, call->request->kind)) {
    handler({.error = TaskError{kLimitExceeded, "Too many attempts. Please try again later"}});
  } else {
    connection_->Send(std::move(*call->request), std::move(handler));
  }
  Proceed();
}

void Peer::OnBuffered(size_t incoming, size_t outgoing) {
  outgoingBytes_ = outgoing;
  const size_t kept = incoming + inFlightBytes_ + outgoing;
  surroundings_.doorkeeper.MayKeep(std::exchange(keptBytes_, kept), kept) ? Proceed() : Close();
}

void Peer::TakePlace() {
  place_ = surroundings_.doorkeeper.Admit(household_);
  if (!place_) Close();
}

ReplyHandler Peer::HandlerFor(uint64_t id, uint64_t ticket) {
  return [&loop = surroundings_.loop, peer = weak_from_this(), id, ticket](const Reply& reply) {
    // The reply is encoded here, on the calling thread, since it is only borrowed. The weak
    // pointer lets the peer go while answers are pending.
    loop.Post([peer, ticket, message = EncodeReplyInPieces(id, reply), weight = reply.weight]() mutable {
      if (const auto alive = peer.lock(); alive && alive->socket_) alive->Deliver(ticket, std::move(message), weight);
    });
  };
}

void Peer::Deliver(uint64_t ticket, Pieces message, size_t weight) {
  // A listener answers many times under one ticket. Only the first finds it here, and later ones
  // just send.
  if (const auto answered = inFlight_.extract(ticket)) inFlightBytes_ -= answered.mapped();
  for (const auto& piece : message) weight += piece->size();
  pace_.Spend(static_cast<double>(weight));
  // Sending may close this peer, which lets go of the socket.
  std::shared_ptr(socket_)->Send(std::move(message));
}

void Peer::Proceed() {
  // When finishing, the peer closes only after the last answer has left the socket.
  if (isFinishing_ && inFlight_.empty() && outgoingBytes_ == 0) return Close();
  const bool hasBacklog =
      inFlight_.size() >= kMaxRequestsInFlight || inFlightBytes_ + outgoingBytes_ > kMaxBacklogBytes;
  if (isFinishing_ || isReading_ || hasBacklog) return;
  const auto debt = std::chrono::ceil<std::chrono::milliseconds>(pace_.TimeInDebt());
  if (debt.count() > 0) {
    // A debt of 512 KiB takes 500 ms to grow back.
    pause_ = surroundings_.loop.After(debt, [this] { Proceed(); });
    return;
  }
  // Set before Read, as OnMessage clears it; it keeps a second Read from being asked for
  // meanwhile.
  isReading_ = true;
  socket_->Read();
}

}  // namespace yumblet::cloud
