/*
 * Writes requests and replies as JSON text and reads them back. Both directions hold a request to
 * the same limits of depth and number of values, and the shape of a text is judged before it is
 * parsed. The helpers that read fields throw on anything unexpected; the decoders catch that and
 * return a message without its request, or nothing at all.
 */
#include "cloud/wire.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "cloud/error.h"
#include "cloud/limits.h"
#include "cloud/path.h"

namespace yumblet::cloud {
namespace {

// In the order of RequestKind.
constexpr std::array<std::string_view, 12> kOperations = {
    "get",
    "update",
    "listen",
    "unlisten",
    "getAccount",
    "signInAnonymously",
    "signInWithCredential",
    "linkWithCredential",
    "createSocialAccount",
    "socialLogIn",
    "socialLogOut",
    "getFriends",
};

constexpr int kMaxMessageDepth = kMaxDepth + 4;
// A parsed value takes far more memory than the two bytes that can spell it.
constexpr size_t kMaxRequestValues = 1 << 16;

// Looks at the text before it is parsed, since copying or printing a deep value would overflow the stack.
bool HasModestShape(std::string_view text, size_t maxValues) {
  int depth = 0;
  size_t values = 0;
  bool isInText = false;
  // Brackets need not match here: the parser refuses such a text at the first wrong one.
  for (size_t at = 0; at < text.size() && depth <= kMaxMessageDepth; ++at) {
    const char letter = text[at];
    if (letter == '"') isInText = !isInText;
    // The letter after a backslash is skipped, so that an escaped quote does not seem to end the
    // text.
    if (letter == '\\') ++at;
    if (isInText) continue;
    const bool opens = letter == '[' || letter == '{';
    depth += opens - (letter == ']' || letter == '}');
    // Each opening bracket and each comma counts as one, which covers all values but the
    // outermost: {"a":[1,2]} counts 3 and holds 4.
    values += opens || letter == ',';
  }
  return depth <= kMaxMessageDepth && values <= maxValues;
}

std::optional<Json> ParseMessage(std::string_view text, size_t maxValues) {
  if (!HasModestShape(text, maxValues)) return std::nullopt;
  // Without exceptions, a malformed text gives a discarded value. That contains nothing, and
  // neither does a list or a plain value, so the next line turns them all away. An id of -1 or 7.0
  // is refused as well.
  Json message = Json::parse(text, nullptr, false);
  if (!message.contains("id") || !message.at("id").is_number_unsigned()) return std::nullopt;
  return message;
}

// The library would write null for a number that is not finite, and so turn a write into a deletion.
bool IsSpellable(const Json& value) {
  if (value.is_structured()) return std::all_of(value.begin(), value.end(), IsSpellable);
  return value.is_number_float() ? std::isfinite(value.get<double>()) : !value.is_binary() && !value.is_discarded();
}

Refusal Unspellable() { return {kInvalidRequest, "The request holds a text or a number that cannot be sent"}; }

Json ToJson(uint64_t id, const Request& request) {
  // Fields at their defaults are left out, and ReadRequest puts the same defaults back. A "last"
  // of 0 is still sent, since it differs from none.
  Json message = {{"id", id}, {"op", kOperations.at(static_cast<size_t>(request.kind))}};
  if (!request.token.empty()) message["token"] = request.token;
  if (!request.path.empty()) message["path"] = request.path;
  if (request.selection.orderByChild) message["orderByChild"] = *request.selection.orderByChild;
  if (request.selection.startKey) message["startKey"] = *request.selection.startKey;
  if (request.selection.last) message["last"] = *request.selection.last;
  if (request.listenerId != 0) message["listener"] = request.listenerId;
  if (request.body) message["body"] = *request.body;
  if (request.stamp) message["stamp"] = {{"runs", request.stamp->runs}, {"number", request.stamp->number}};
  return message;
}

// This and the next throw for a value of another type.
std::optional<std::string> TextIn(const Json& message, const char* field) {
  return message.contains(field) ? std::optional(message.at(field).get<std::string>()) : std::nullopt;
}

std::optional<uint64_t> NumberIn(const Json& message, const char* field) {
  // The reference insists on a number stored as unsigned. A plain get would convert, and turn -1
  // into 18446744073709551615.
  return message.contains(field) ? std::optional(message.at(field).get_ref<const uint64_t&>()) : std::nullopt;
}

WriteStamp ReadStamp(const Json& fields) {
  // A missing field throws as well, so a stamp is either whole or spoils the request.
  WriteStamp stamp{fields.at("runs"), NumberIn(fields, "number").value()};
  // One to four runs are accepted; an empty list has no present run.
  const bool hasRuns = !stamp.runs.empty() && stamp.runs.size() <= WriteStamp::kMaxRuns;
  if (!hasRuns || !std::ranges::all_of(stamp.runs, IsValidKey)) throw std::invalid_argument("runs");
  return stamp;
}

Request ReadRequest(Json& message) {
  // The place in the table is the kind: "listen" stands at 2, as does RequestKind::Listen. A new
  // kind must therefore take the same place in both lists.
  const auto operation = std::ranges::find(kOperations, TextIn(message, "op").value());
  if (operation == kOperations.end()) throw std::invalid_argument("op");
  Request request{
      .kind = static_cast<RequestKind>(operation - kOperations.begin()),
      .token = TextIn(message, "token").value_or(""),
      .path = TextIn(message, "path").value_or(""),
      .selection = {TextIn(message, "orderByChild"), TextIn(message, "startKey"), NumberIn(message, "last")},
      .listenerId = NumberIn(message, "listener").value_or(0)};
  // A listener's selection is kept for as long as it lasts.
  for (const auto& key : {request.selection.orderByChild, request.selection.startKey}) {
    if (key && key->size() > kMaxKeyBytes) throw std::invalid_argument("selection");
  }
  // The body is moved out rather than copied, as it may be large. The message no longer holds it
  // afterwards.
  if (message.contains("body")) request.body = std::make_shared<const Json>(std::move(message.at("body")));
  if (message.contains("stamp")) request.stamp = ReadStamp(message.at("stamp"));
  return request;
}

}  // namespace

std::string EncodeRequest(uint64_t id, const Request& request) try {
  // This must come before the text is made, where a number that is not finite would already have
  // become null.
  if (request.body && !IsSpellable(*request.body)) throw Unspellable();
  std::string text = ToJson(id, request).dump();
  // DecodeRequest applies the same test of shape and would yield nothing, not even an id to
  // answer. Refusing here tells the caller instead.
  if (text.size() > kMaxRequestBytes || !HasModestShape(text, kMaxRequestValues)) {
    throw Refusal(kLimitExceeded, "The request is too large or too deep");
  }
  return text;
} catch (const Json::type_error&) {
  // The library throws this error for a text that is not valid UTF-8.
  throw Unspellable();
}

std::string EncodeReply(uint64_t id, const Reply& reply) {
  // A reply without an error needs a text or a value; JSON's null is a value that is present, and
  // gives {"id":7,"value":null}. The text is put in as it is, so it must be valid JSON already.
  if (!reply.error) return fmt::format(R"({{"id":{},"value":{}}})", id, reply.text ? *reply.text : reply.value->dump());
  // The library spells the error, so that quotes in its message are escaped.
  return Json{{"id", id}, {"error", {{"code", reply.error->code}, {"message", reply.error->message}}}}.dump();
}

std::vector<std::shared_ptr<const std::string>> EncodeReplyInPieces(uint64_t id, const Reply& reply) {
  if (!reply.text || reply.error) return {std::make_shared<const std::string>(EncodeReply(id, reply))};
  // Joined in order, the three pieces equal what EncodeReply returns. The middle one is the
  // reply's own pointer, so many listeners can share one large text.
  return {std::make_shared<const std::string>(fmt::format(R"({{"id":{},"value":)", id)), reply.text,
          std::make_shared<const std::string>("}")};
}

std::optional<WireRequest> DecodeRequest(std::string_view text) {
  auto message = ParseMessage(text, kMaxRequestValues);
  if (!message) return std::nullopt;
  const uint64_t id = message->at("id");
  try {
    return WireRequest{id, ReadRequest(*message)};
  } catch (const std::exception&) {
    // The id was readable, so the sender can still be told that its request was not.
    return WireRequest{id};
  }
}

std::optional<WireReply> DecodeReply(std::string_view text) try {
  // Each counted value takes at least one byte, so a reply within the size limit never fails by
  // its count, only by its depth.
  auto message = ParseMessage(text, kMaxReplyBytes);
  if (!message) return std::nullopt;
  const uint64_t id = message->at("id");
  if (!message->contains("error")) {
    // A message with neither a value nor an error throws here, and yields nothing.
    return WireReply{id, {.value = std::make_shared<const Json>(std::move(message->at("value")))}};
  }
  const Json& error = message->at("error");
  const auto code = static_cast<int>(NumberIn(error, "code").value());
  return WireReply{id, {.error = TaskError{code, error.at("message")}}};
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace yumblet::cloud
