#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "cloud/net/web_socket.h"
#include "cloud/remote.h"

namespace yumblet::cloud {

// A client's end of its connections to a server, one after another, with the calls and listeners that outlast them.
// For the event loop's thread.
class Line final : public SocketListener, public std::enable_shared_from_this<Line> {
 public:
  Line(EventLoop& loop, RemoteOptions options, std::vector<std::string> runs);

  void Connect();
  void Add(Request request, ReplyHandler handler);
  // Calls back when no call waits for its answer. Listeners do not count.
  void WhenSettled(Action action);
  // Likewise, but gives up after a moment, or as soon as the line is down.
  void Finish(Action action);
  void Close();

  void OnOpen(const std::string& forwardedFor) override;
  void OnMessage(std::string_view message) override;
  void OnClosed(const std::string& reason) override;

 private:
  using Time = std::chrono::steady_clock::time_point;

  // Kept until it is answered; a listener, until it ends.
  struct Call {
    std::string message;
    ReplyHandler handler;
    RequestKind kind{};
    uint64_t listenerId = 0;
    bool hasHeard = false;
  };

  void EndListener(uint64_t listenerId);
  void SendWaiting();
  void Answer(uint64_t id, const Reply& reply);
  void RetryListener(uint64_t id);
  void WatchDeadlines();
  void FailOverdueCalls();
  void Settle();
  void HangUp();

  EventLoop& loop_;
  const RemoteOptions options_;
  WriteStamp stamp_;
  RandomSource random_;

  std::shared_ptr<WebSocket> socket_;
  bool isOpen_ = false;
  // Since the last answer.
  int failures_ = 0;
  bool isFinishing_ = false;

  // All by id, and so in the order asked.
  std::map<uint64_t, Call> calls_;
  std::map<uint64_t, Time> deadlines_;
  std::set<uint64_t> unsent_;
  std::set<uint64_t> inFlight_;
  uint64_t lastId_ = 0;

  std::vector<Action> settlers_;
  Subscription reconnection_;
  Subscription expiry_;
  Subscription finishing_;
  std::map<uint64_t, Subscription> listenerRetries_;
};

}  // namespace yumblet::cloud
