#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace yumblet::cloud {

// Work queued by the address that it comes from, and handed out an address at a time in turn. An address that queues
// much waits behind its own work, one that queues a little goes next, and no address is served twice at once. For one
// thread at a time.
template <class T>
class Turns {
 public:
  void Push(const std::string& address, T work) {
    auto& queue = queues_[address];
    queue.push_back(std::move(work));
    if (queue.size() == 1 && !busy_.contains(address)) waiting_.push_back(address);
  }

  bool HasWaiting() const { return !waiting_.empty(); }

  // The oldest work of the address whose turn it is. That address waits for its next turn until Done.
  std::pair<std::string, T> Take() {
    std::string address = std::move(waiting_.front());
    waiting_.pop_front();
    auto& queue = queues_.at(address);
    T work = std::move(queue.front());
    queue.pop_front();
    busy_.insert(address);
    return {std::move(address), std::move(work)};
  }

  // The address goes to the back of the line, behind all that came while its work was done.
  void Done(const std::string& address) {
    busy_.erase(address);
    const auto queue = queues_.find(address);
    if (queue->second.empty()) {
      queues_.erase(queue);
    } else {
      waiting_.push_back(address);
    }
  }

 private:
  std::map<std::string, std::deque<T>> queues_;
  std::deque<std::string> waiting_;
  std::set<std::string> busy_;
};

}  // namespace yumblet::cloud
