#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "base/task.h"
#include "cloud/limits.h"
#include "cloud/net/byte_stream.h"
#include "cloud/server/peer.h"

namespace yumblet::cloud {

struct ServerOptions {
  ListenOptions listen;
  // A proxy in front does TLS, and names each client in X-Forwarded-For. Only the proxy is believed: a client that
  // connects from elsewhere counts by its own address, whatever it claims.
  bool isBehindProxy = false;
  // The proxy's IP address. Empty means one of this machine's own.
  std::string proxyAddress;
  // How many may be connected from one IP address, and make their accounts from it within an hour.
  size_t playersPerAddress = 50;

  // The service's share of listeners for one address, which grows with the players that it may hold.
  size_t ListenersPerAddress() const { return playersPerAddress * kListenersPerPlayerOfAnAddress; }
};

// Serves a service over WebSocket, on a thread of its own.
class Server {
 public:
  // Throws, with a message for the operator, when it cannot listen, or would do so in the clear beyond this machine.
  Server(Service& service, const ServerOptions& options);
  // Answers the requests that it has read, as far as the clients take the answers within a moment.
  ~Server();

  uint16_t Port() const { return port_; }

 private:
  void Accept(std::shared_ptr<ByteStream> stream, const std::string& remoteAddress);
  void Forget(const std::shared_ptr<Peer>& peer);

  EventLoop loop_;
  Doorkeeper doorkeeper_;
  const Peer::Surroundings surroundings_;
  std::shared_ptr<Acceptor> acceptor_;
  uint16_t port_ = 0;
  std::set<std::shared_ptr<Peer>> peers_;
  Promise<> finished_;
};

}  // namespace yumblet::cloud
