#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/task.h"
#include "cloud/selection.h"

namespace yumblet::cloud {

// What a request asks for. Beside each kind stand the fields that it uses, and then the value of its reply.
enum class RequestKind {
  Get,                   // path, selection: the value
  Update,                // body {path: value}, stamp
  Listen,                // path, selection, listenerId: the whole value, now and after each change
  Unlisten,              // listenerId
  GetAccount,            // an account: {userId, socialId?, name?}
  SignInAnonymously,     // an account with a {token}
  SignInWithCredential,  // body {accessToken}: an account with a {token}
  LinkWithCredential,    // body {accessToken}: an account
  CreateSocialAccount,   // body {name, password}: {id, name, accessToken}
  SocialLogIn,           // body {name, password}: {id, name, accessToken}
  SocialLogOut,          // body {accessToken}
  GetFriends,            // body {accessToken}: [{id, name}]
};

// An update's place among those of its device, for a line that may repeat or delay it.
struct WriteStamp {
  static constexpr size_t kMaxRuns = 4;

  // The ids of the latest runs of the game on the device. The last is the present one, which ends the others.
  std::vector<std::string> runs;
  // Counts from 1 within the run.
  uint64_t number = 0;
};

// Each request stands alone, so that any server can answer it. It may hold secrets, and is never logged.
struct Request {
  RequestKind kind = RequestKind::Get;
  // The device's token; empty before sign-in.
  std::string token;
  std::string path;
  Selection selection;
  // Unique within its transport. Listening again under the same id replaces the listener.
  uint64_t listenerId = 0;
  std::shared_ptr<const Json> body;
  std::optional<WriteStamp> stamp;
};

// Holds either a value, which may be JSON's null, or an error.
struct Reply {
  std::shared_ptr<const Json> value;
  std::optional<TaskError> error;
  // The value as JSON text, when it has been spelled already: a change is spelled once for all its listeners.
  std::shared_ptr<const std::string> text;
  // The bytes of stored data that the service handled for the request.
  size_t weight = 0;
};

// Called once; for Listen, until an error or Unlisten. Dropping it uncalled cancels the caller's task.
using ReplyHandler = std::function<void(const Reply&)>;

// What a cloud tells of itself.
struct CloudFacts {
  // It lives on this device, so the device's own save is the only other copy of what it holds.
  bool isOnDevice = false;
  // Its file was damaged when it opened, and has been set aside for a new one.
  bool wasRebuilt = false;
};

// The line between one client and the service. It keeps the order of requests, and of their replies.
class Transport {
 public:
  // Calls no handler once it has returned.
  virtual ~Transport() = default;

  // For any thread. Does not block.
  virtual void Send(Request request, ReplyHandler handler) = 0;
  // See Client::WaitUntilIdle.
  virtual void WaitUntilIdle() = 0;
  // A transport that stands in front of another tells what that one tells.
  virtual CloudFacts Facts() const { return {}; }
};

}  // namespace yumblet::cloud
