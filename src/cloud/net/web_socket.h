#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/net/event_loop.h"
#include "cloud/net/url.h"

namespace yumblet::cloud {

class ByteStream;

// A listener may close its socket, or give up its own life, within any of these.
class SocketListener {
 public:
  // `forwardedFor` is the client's address according to the last proxy on the way, if the client is to be believed.
  virtual void OnOpen(const std::string& forwardedFor) = 0;
  virtual void OnMessage(std::string_view message) = 0;
  // The bytes that the socket keeps now: of a message that is half read, and of those not yet sent.
  virtual void OnBuffered(size_t /*incoming*/, size_t /*outgoing*/) {}
  virtual void OnClosed(const std::string& reason) = 0;

 protected:
  ~SocketListener() = default;
};

struct SocketOptions {
  // What a client asks for. A server has none.
  std::optional<Url> url;
  // A longer message closes the socket.
  size_t maxMessageBytes = 0;
  // So does hearing nothing for this long. A ping goes out halfway.
  std::chrono::milliseconds silenceLimit{};
};

// A message that is sent as its pieces one after the other. A piece may be shared with other messages.
using Pieces = std::vector<std::shared_ptr<const std::string>>;

// A connection that carries whole messages. For the event loop's thread.
class WebSocket {
 public:
  // Opens the stream and makes the handshake. The socket lives until it is closed, by either side.
  static std::shared_ptr<WebSocket> Open(EventLoop& loop, std::shared_ptr<ByteStream> stream, SocketOptions options,
                                         std::weak_ptr<SocketListener> listener);
  virtual ~WebSocket() = default;

  // Asks for one more message. Until then, what the other side sends waits on its side.
  virtual void Read() = 0;
  void Send(std::string message) { Send(Pieces{std::make_shared<const std::string>(std::move(message))}); }
  virtual void Send(Pieces message) = 0;
  // At once. The listener hears nothing more.
  virtual void Close() = 0;
};

}  // namespace yumblet::cloud
