#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/options.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// What a call that a fault fails ends with.
inline constexpr std::string_view kLostConnection = "The connection was lost";

enum class Fault {
  Fail,        // The call fails and is not applied.
  Cancel,      // The call ends as cancelled and is not applied.
  Hang,        // The call is held until Release. Later calls go past it.
  Late,        // The call arrives after a delay on the client's clock. Later calls wait behind it.
  LoseAnswer,  // The call is applied, and then fails.
};

using CallFilter = std::function<bool(const Request&)>;

// The calls of one kind whose path, or one of whose updated paths, contains `pathPart`. Set and Remove are updates.
CallFilter Calls(RequestKind kind, std::string pathPart = "");

struct FaultRule {
  Fault fault = Fault::Fail;
  // Every call when empty.
  CallFilter when;
  // Only the call of this number, counted from 1 among those that match from now on.
  std::optional<int> callNumber;
  // For Late. The call goes on at the first WaitUntilIdle after that time.
  TimeSpan delay{};
};

// Makes a client's calls go wrong: `faults.Add({.fault = Fault::Hang, .when = Calls(RequestKind::Update, "gold")})`.
// It serves one client at a time, and the two may die in any order. Ending a listener is never counted or disturbed.
class Faults {
 public:
  Faults();

  // Call this before the client is made, and after its clock is set.
  void Install(ClientOptions& options);

  // The first rule that matches a call decides its fate.
  void Add(FaultRule rule);
  // Forgets the rules. Held calls stay held.
  void Clear();
  // Sends the held calls on, in their order.
  void Release();
  // Fails the held calls without applying them.
  void FailHeld();

  int CallCount() const;
  int HeldCount() const;

 private:
  class Line;
  class Decorator;

  std::shared_ptr<Line> line_;
};

}  // namespace yumblet::cloud
