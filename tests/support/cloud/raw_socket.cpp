/*
 * Speaks just enough WebSocket over a blocking loopback connection to let a test send frames that
 * a proper client would not. Upgrade has to succeed before Receive or Ask can read frames. Frame
 * only builds bytes, so a test can cut or change them before it passes them to SendBytes.
 */
#include "support/cloud/raw_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>

namespace yumblet::cloud {
namespace {

constexpr unsigned char kFinal = 0x80;
// The same bit as `kFinal`, but in the second byte of the header instead of the first.
constexpr unsigned char kMasked = 0x80;
constexpr unsigned char kOpcodeBits = 0x0f;
constexpr unsigned char kText = 1;
constexpr unsigned char kClose = 8;
// In place of a length, these say that it follows in two bytes or in eight.
constexpr unsigned char kShortLength = 126;
constexpr unsigned char kLongLength = 127;

}  // namespace

RawSocket::RawSocket(uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::system_error(errno, std::generic_category(), "connect");
  }
}

bool RawSocket::Upgrade(const std::string& headers) {
  SendBytes(
      "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n" +
      headers + "\r\n");
  std::string response;
  // Reads byte by byte, to take nothing beyond the blank line. The server's first frame may follow
  // directly.
  while (!response.ends_with("\r\n\r\n")) {
    const auto letter = ReceiveBytes(1);
    if (!letter) return false;
    response += *letter;
  }
  return response.starts_with("HTTP/1.1 101");
}

bool RawSocket::SendBytes(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a closed connection would end the test process with SIGPIPE.
  return ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::optional<std::string> RawSocket::Receive() {
  std::string message;
  while (const auto header = ReceiveBytes(2)) {
    // A server does not mask its frames, so the whole byte is the length.
    size_t length = static_cast<unsigned char>((*header)[1]);
    if (length >= kShortLength) {
      // The exchange tests the marker and clears `length` for the loop to build up. Bytes 1 and 44
      // give 1 * 256 + 44 = 300.
      const std::string bytes = ReceiveBytes(std::exchange(length, 0) == kShortLength ? 2 : 8).value_or("");
      for (const unsigned char byte : bytes) length = length << 8 | byte;
    }
    const auto payload = ReceiveBytes(length);
    const int opcode = (*header)[0] & kOpcodeBits;
    if (!payload || opcode == kClose) break;
    // Pings and pongs may come between the parts of a message, so they are passed over,
    // unanswered, and the parts so far are kept.
    if (opcode > kClose) continue;
    message += *payload;
    // Until the final bit is set, later frames add to the same message.
    if ((*header)[0] & kFinal) return message;
  }
  return std::nullopt;
}

Json RawSocket::Ask(const Json& request) {
  SendBytes(Frame(request.dump()));
  return Json::parse(Receive().value());
}

std::string RawSocket::Frame(std::string_view message, std::optional<uint64_t> promised) {
  // Only the header uses the promised length. The message is appended whole, whatever was
  // promised.
  const uint64_t length = promised.value_or(message.size());
  // A length of 5 fits in the header byte, 300 takes two further bytes, and 70000 takes eight.
  const int lengthBytes = length < kShortLength ? 0 : length <= UINT16_MAX ? 2 : 8;
  std::string frame = {static_cast<char>(kFinal | kText),
                       static_cast<char>(kMasked | (lengthBytes == 0   ? length
                                                    : lengthBytes == 2 ? kShortLength
                                                                       : kLongLength))};
  // Highest byte first: 300 becomes 1, then 44.
  for (int byte = lengthBytes - 1; byte >= 0; --byte) frame += static_cast<char>(length >> 8 * byte);
  // A mask of zeros leaves the message as it is.
  return frame.append(4, '\0').append(message);
}

std::optional<std::string> RawSocket::ReceiveBytes(size_t count) {
  std::string bytes(count, '\0');
  // MSG_WAITALL blocks until all bytes are there, so fewer mean that the connection ended or
  // failed. A count of 0 reads nothing and yields an empty string, as for a frame without payload.
  if (count > 0 && ::recv(socket_.Get(), bytes.data(), count, MSG_WAITALL) != std::ssize(bytes)) return std::nullopt;
  return bytes;
}

}  // namespace yumblet::cloud
