/*
 * Accepts WebSocket connections, makes a Peer for each and holds it in peers_ until onGone brings
 * it to Forget. The acceptor and the peers belong to the loop, so the constructor and destructor
 * reach them through loop_.Call. An empty acceptor_ marks the shutdown, in which the last peer to
 * leave fulfils finished_.
 */
#include "cloud/server/server.h"

#include <stdexcept>

#include "cloud/wire.h"

namespace yumblet::cloud {
namespace {

constexpr size_t kMaxConnections = 20'000;
constexpr std::chrono::seconds kSilenceLimit(60);
constexpr std::chrono::seconds kFinishLimit(5);

}  // namespace

Server::Server(Service& service, const ServerOptions& options)
    : doorkeeper_(options.playersPerAddress), surroundings_{loop_,
                                                            service,
                                                            doorkeeper_,
                                                            options.isBehindProxy,
                                                            options.proxyAddress,
                                                            std::bind_front(&Server::Forget, this)} {
  if (options.listen.certificate.empty() && !options.isBehindProxy && !IsLoopback(options.listen.address)) {
    throw std::invalid_argument("Listening beyond this machine needs a certificate, or a proxy in front that does TLS");
  }
  loop_.Call([&] {
    acceptor_ = Acceptor::Listen(loop_, options.listen, std::bind_front(&Server::Accept, this));
    port_ = acceptor_->Port();
  });
}

Server::~Server() {
  const auto forEachPeer = [this](auto step) {
    // Walks a copy of the set, since a step may lead to Forget, which erases from peers_ and would
    // spoil the iteration.
    for (const auto& peer : std::set(peers_)) std::invoke(step, *peer);
  };
  Subscription deadline;
  loop_.Call([&] {
    std::exchange(acceptor_, nullptr)->Close();
    // With no peers left, no Forget will come to end the wait below.
    if (peers_.empty()) finished_.Succeed();
    deadline = loop_.After(kFinishLimit, [&] { forEachPeer(&Peer::Close); });
    forEachPeer(&Peer::Finish);
  });
  finished_.GetTask().Wait();
  loop_.Call([&] { deadline.End(); });
}

void Server::Accept(std::shared_ptr<ByteStream> stream, const std::string& remoteAddress) {
  // The 20,001st connection gets no Peer and no WebSocket.
  if (peers_.size() >= kMaxConnections) return;
  const auto peer = std::make_shared<Peer>(surroundings_);
  const SocketOptions options{.maxMessageBytes = kMaxRequestBytes, .silenceLimit = kSilenceLimit};
  auto socket = WebSocket::Open(loop_, std::move(stream), options, peer);
  // Inserted before Start, so that a peer that goes at once is there for Forget to erase.
  peers_.insert(peer);
  peer->Start(std::move(socket), remoteAddress);
}

void Server::Forget(const std::shared_ptr<Peer>& peer) {
  peers_.erase(peer);
  if (!acceptor_ && peers_.empty()) finished_.Succeed();
}

}  // namespace yumblet::cloud
