#pragma once

#include <boost/system/error_code.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/net/event_loop.h"
#include "cloud/net/url.h"

namespace yumblet::cloud {

// A TCP connection, with or without TLS. Each call is answered later, on the event loop, and keeps the stream alive
// until then. One read and one write may be under way at a time.
class ByteStream {
 public:
  using Opened = std::function<void(boost::system::error_code)>;
  using Done = std::function<void(boost::system::error_code, size_t)>;

  virtual ~ByteStream() = default;

  // Connects, unless the other side has, and makes the TLS handshake.
  virtual void Open(Opened opened) = 0;
  virtual void ReadSome(std::span<char> into, Done done) = 0;
  virtual void WriteSome(const std::vector<std::string_view>& pieces, Done done) = 0;
  // What is under way ends with an error.
  virtual void Close() = 0;
};

// A stream to a server, whose certificate must be for the URL's host and lead to one of those in `trusted`, or of the
// system's when that is empty.
std::shared_ptr<ByteStream> Dial(EventLoop& loop, const Url& url, const std::filesystem::path& trusted);

struct ListenOptions {
  // An IP address.
  std::string address = "127.0.0.1";
  // Any free one when 0.
  uint16_t port = 0;
  // PEM files. Without them there is no TLS.
  std::filesystem::path certificate;
  std::filesystem::path key;
};

// Takes connections until it is closed.
class Acceptor {
 public:
  using Accepted = std::function<void(std::shared_ptr<ByteStream>, const std::string& remoteAddress)>;

  // Throws std::runtime_error with a message for the operator.
  static std::shared_ptr<Acceptor> Listen(EventLoop& loop, const ListenOptions& options, Accepted accepted);
  virtual ~Acceptor() = default;

  virtual uint16_t Port() const = 0;
  virtual void Close() = 0;
};

}  // namespace yumblet::cloud
