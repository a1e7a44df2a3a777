#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/json.h"

namespace yumblet::cloud {

// A client that sends whatever it is told to, and reads only when it is told to. Every call blocks.
class RawSocket {
 public:
  explicit RawSocket(uint16_t port);

  // The WebSocket handshake, with further header lines. False when the server hangs up instead.
  bool Upgrade(const std::string& headers = "");
  // False once the server has hung up.
  bool SendBytes(std::string_view bytes);
  // The next message, or nothing once the server has hung up.
  std::optional<std::string> Receive();
  // Sends a request, and yields the next message. Throws when there is none.
  Json Ask(const Json& request);

  // A message in one frame, whose header may promise another length.
  static std::string Frame(std::string_view message, std::optional<uint64_t> length = {});

 private:
  std::optional<std::string> ReceiveBytes(size_t count);

  FileDescriptor socket_;
};

}  // namespace yumblet::cloud
