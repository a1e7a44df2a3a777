#pragma once

#include <map>
#include <memory>
#include <string>

#include "cloud/net/web_socket.h"
#include "cloud/server/doorkeeper.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

class Service;

// A server's end of one connection: it passes requests to the service and replies back. A client that asks faster than
// it is answered, or than its share allows, is simply not read for a while. For the event loop's thread.
class Peer final : public SocketListener, public std::enable_shared_from_this<Peer> {
 public:
  struct Surroundings {
    EventLoop& loop;
    Service& service;
    Doorkeeper& doorkeeper;
    bool isBehindProxy = false;
    std::string proxyAddress;
    std::function<void(const std::shared_ptr<Peer>&)> onGone;
  };

  explicit Peer(const Surroundings& surroundings);

  void Start(std::shared_ptr<WebSocket> socket, const std::string& remoteAddress);
  // Reads no more, and closes once all that it has read is answered.
  void Finish();
  void Close();

  void OnOpen(const std::string& forwardedFor) override;
  void OnMessage(std::string_view message) override;
  void OnBuffered(size_t incoming, size_t outgoing) override;
  void OnClosed(const std::string&) override { Close(); }

 private:
  void TakePlace();
  // For any thread.
  ReplyHandler HandlerFor(uint64_t id, uint64_t ticket);
  void Deliver(uint64_t ticket, Pieces message, size_t weight);
  // Reads on, waits or closes, as the present state calls for.
  void Proceed();

  const Surroundings& surroundings_;
  std::shared_ptr<WebSocket> socket_;
  std::unique_ptr<Transport> connection_;
  std::string household_;
  Subscription place_;

  Allowance pace_;
  Subscription pause_;
  // The sizes of the unanswered requests, by a number of our own, since a client may repeat an id.
  std::map<uint64_t, size_t> inFlight_;
  uint64_t lastTicket_ = 0;
  size_t inFlightBytes_ = 0;
  size_t outgoingBytes_ = 0;
  size_t keptBytes_ = 0;
  bool isReading_ = false;
  bool isFinishing_ = false;
  // Whether the connection comes through the proxy, whose X-Forwarded-For names the client.
  bool isFromProxy_ = false;
};

}  // namespace yumblet::cloud
