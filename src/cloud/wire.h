#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/transport.h"

// Requests and replies as JSON texts, one to a WebSocket message. A reply bears the id of its request.
//
//   {"id": 7, "op": "get", "token": "...", "path": "players", "orderByChild": "totalExp", "last": 50}
//   {"id": 7, "value": {...}}      {"id": 7, "error": {"code": 2, "message": "Permission denied"}}
namespace yumblet::cloud {

inline constexpr size_t kMaxRequestBytes = 4 << 20;
inline constexpr size_t kMaxReplyBytes = 6 << 20;
// How many requests of one connection may be unanswered. A server reads no more than that.
inline constexpr size_t kMaxRequestsInFlight = 16;

struct WireRequest {
  uint64_t id = 0;
  // Missing when the operation is unknown or a field is of the wrong type.
  std::optional<Request> request;
};

struct WireReply {
  uint64_t id = 0;
  Reply reply;
};

// Throws a Refusal for what JSON cannot carry, and for what a server would not read.
std::string EncodeRequest(uint64_t id, const Request& request);
std::string EncodeReply(uint64_t id, const Reply& reply);
// The same in pieces, of which a value that has been spelled already is one, so that its bytes are shared.
std::vector<std::shared_ptr<const std::string>> EncodeReplyInPieces(uint64_t id, const Reply& reply);

// Both take any bytes, and yield nothing for a message that cannot even be answered.
std::optional<WireRequest> DecodeRequest(std::string_view message);
std::optional<WireReply> DecodeReply(std::string_view message);

}  // namespace yumblet::cloud
